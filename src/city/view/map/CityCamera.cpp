#include "city/view/map/CityCamera.h"

namespace game {
namespace {

// These put CamMove's fixed preset 1 over plots 4 to 11, and let it reach the city's four corners.
constexpr float kMetresPerUnit = 4;
constexpr world::Vec2 kCityMiddle{0, -5.3f};
constexpr world::Vec2 kReach{15.5f, 9.5f};
/// Over plots 0 to 3, with the harbour above them.
constexpr world::Vec2 kStart{5.75f, -0.5f};
/// Below 1, so that at the farthest zoom the plots are still large enough for their overlays.
constexpr float kZoomStrength = 0.6f;

CamMove& MakeCamera(world::Object& scene) {
  world::Object& camera = scene.AddChild("Camera");
  camera.SetPosition({kStart.y, kStart.x, 0});  // CamMove exchanges them again
  return camera.Add<CamMove>(kCityMiddle - kReach, kCityMiddle + kReach);
}

}  // namespace

CityCamera::CityCamera(world::Viewport& viewport) : viewport_(viewport), move_(MakeCamera(viewport.Root())) {
  Look();
}

void CityCamera::Update(float seconds) {
  move_.Update(seconds, TakeInput());
  Look();
}

/// Scales the movements so that the map stays under the pointer.
world::Input CityCamera::TakeInput() {
  world::Input input = viewport_.Pointers().TakeInput();
  const float canvasPerUnit = viewport_.GetView().scale * kMetresPerUnit * move_.m_scale;
  const auto inUnits = [&](world::Vec2 movement) {
    return world::Vec2{movement.x, -movement.y} / canvasPerUnit;
  };
  input.mouseMovement = inUnits(input.mouseMovement);
  for (world::Touch& touch : input.touches) touch.movement = inUnits(touch.movement) / CamMove::kTouchFactor;
  return input;
}

void CityCamera::Look() {
  move_.LateUpdate();
  const world::Vec3 position = move_.GameObject().Local().position;
  viewport_.Look((world::Vec2{position.x, position.y} - kCityMiddle) * kMetresPerUnit,
                 kUsualMagnification / std::pow(move_.ShownScale(), kZoomStrength));
}

}  // namespace game
