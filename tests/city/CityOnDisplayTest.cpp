#include <QQuickWindow>
#include <QSGTextureProvider>
#include <QSignalSpy>

#include "city/art/Palette.h"
#include "city/model/Building.h"
#include "city/view/map/CityView.h"
#include "shell/GM.h"
#include "support/Caches.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"

namespace game::test {
namespace {

class CityOnDisplay : public Driving<Journey> {
 protected:
  CityOnDisplay() : Driving(Graphics::OpenGL) {
    StartAsEstablished();
    AwaitToasts();
    Settle();
  }

  world::Rgb ColourAt(world::Vec3 point) {
    const world::Vec2 at = TheCity().Viewport().GetView().ToScreen(point);
    return Window().grabWindow().pixel(ToWindow({at.x, at.y})) & 0xFFFFFF;
  }
};

TEST_F(CityOnDisplay, IsDrawnAtEveryZoom) {
  CamMove& camera = *MapMgr3D::mmgr->cmove;
  const world::Vec3 shop = MapMgr3D::GetLandByIdx(1)->GameObject().World().position;
  for (const auto& [name, zoom] : {std::pair{"CityNearest", 0.5f}, {"CityFarthest", 2.f}, {"City", 1.f}}) {
    camera.FullRenderScale(zoom - camera.m_scale);
    Settle();
    SaveScreenshot(name);
    // The renderer and our own projection agree on where the kerb is, and its colour comes through unchanged.
    EXPECT_EQ(ColourAt(shop + world::Vec3{-2.5f, 0, 4.85f}), art::kKerb) << name;
  }
}

TEST_F(CityOnDisplay, IsNotDrawnAgainWhileNothingInItMoves) {
  constexpr int kFarFromTheOilRig = 10;
  ShowPlot(*this, kFarFromTheOilRig);
  Settle();
  const QQuickItem* scene = VisibleItems(*Window().contentItem(), "QQuick3DViewport").at(0);
  const QSignalSpy drawings(scene->textureProvider(), &QSGTextureProvider::textureChanged);
  const QSignalSpy frames(&Window(), &QQuickWindow::frameSwapped);

  Deliver(MsgWith(Cmd::BuildingModify, wire::Building(*Building::GetBuildingByX(kFarFromTheOilRig))));
  GM::ShowMsgBox("请稍候");
  Settle();
  TapText("确定");
  Step(2);
  Settle();
  EXPECT_GT(frames.count(), 0);
  EXPECT_EQ(drawings.count(), 0);

  Wheel({540, 960}, 1);
  Draw();
  EXPECT_GT(drawings.count(), 0);
}

}  // namespace
}  // namespace game::test
