/*
 * Draws a line through points by stretching a unit quad over each stretch between neighbours,
 * replacing the quads of the previous call.
 */
#include "city/tools/DottedLine.h"

#include "base/Format.h"
#include "base/Log.h"
#include "city/art/Palette.h"
#include "engine/world/Prefab.h"
#include "engine/world/Projection.h"

namespace game {
namespace {

constexpr float kDotsPerMetre = 10;

void UnitQuad(world::MeshBuilder& m) { m.OnFront(world::Rectangle({}, {1, 1}), 0, art::kWhite); }

}  // namespace

void DottedLine::CreatDottedLine() {
  if (PointList.empty()) return;
  // The list is emptied before the quads are destroyed, so it holds no dead pointers when AddQuad
  // fills it again. A single point therefore clears the line.
  for (world::Object* quad : std::exchange(autoquads, {})) quad->Destroy();
  for (std::size_t i = 1; i < PointList.size(); ++i) AddQuad(PointList[i - 1], PointList[i]);
}

void DottedLine::AddQuad(world::Vec3 from, world::Vec3 to) {
  static const auto kQuad = world::BuildMesh(UnitQuad);
  const float distance = Length(to - from);
  world::Object& quad = GameObject().AddChild(Format("autoQuad_{0}", n++), kQuad);
  quad.SetPosition((from + to) / 2);
  quad.SetScale({distance, 1, 1});
  quad.SetRotation(world::Rotation::Along(to - from, world::kCameraAxes.forward));
  quad.SetMaterial(_material);
  // The count grows with the length, which keeps the dots equally dense: a stretch of 2.5 gets 25.
  _propertyBlock["_Cnt"] = distance * kDotsPerMetre;
  Log::Info(Format("间隔为 {0}", distance * kDotsPerMetre));
  quad.SetPropertyBlock(_propertyBlock);
  autoquads.push_back(&quad);
}

}  // namespace game
