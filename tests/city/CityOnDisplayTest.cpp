#include <QQuickWindow>
#include <QSGTextureProvider>
#include <QSignalSpy>
#include <QTest>

#include "city/art/Palette.h"
#include "city/model/Building.h"
#include "city/view/map/CityView.h"
#include "shell/GM.h"
#include "shell/MainScene.h"
#include "shell/panel/UIPanel.h"
#include "support/Caches.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"

namespace game::test {
namespace {

class CityOnDisplay : public Driving<Journey> {
 protected:
  CityOnDisplay() : Driving(Graphics::OpenGL) {
    StartAsEstablished();
    Deliver(MsgWith(Cmd::Message));  // the vans come out with the first tables after the scene is made
    AwaitToasts();
    Settle();
  }

  /// Drags the plot into view, and reads the pixel at a point of it.
  world::Rgb ColourOf(int plot, world::Vec3 point) {
    ShowPlot(*this, plot);
    const world::Vec3 placed = MapMgr3D::GetLandByIdx(plot)->GameObject().World() * point;
    const world::Vec2 at = TheCity().Viewport().GetView().ToScreen(placed);
    return Window().grabWindow().pixel(ToWindow({at.x, at.y})) & 0xFFFFFF;
  }
};

TEST_F(CityOnDisplay, IsDrawnAtEveryZoom) {
  constexpr int kEmptyPlot = 22;
  constexpr int kLockedPlot = 55;
  CamMove& camera = *MapMgr3D::mmgr->cmove;
  for (const auto& [name, zoom] : {std::pair{"CityNearest", 0.5f}, {"CityFarthest", 2.f}, {"City", 1.f}}) {
    camera.ReLocation(0);
    camera.FullRenderScale(zoom - camera.m_scale);
    Settle();
    SaveScreenshot(name);
    // The renderer agrees with our own projection, also on models that have been out of sight.
    EXPECT_EQ(ColourOf(kEmptyPlot, {0, 0, -4.15f}), art::kLawn) << name;
    EXPECT_EQ(ColourOf(kLockedPlot, {3.2f, 0, 0.5f}), art::kWildGrass) << name;
  }
}

TEST_F(CityOnDisplay, IsNotDrawnAgainWhileNothingInItMoves) {
  constexpr int kFarFromTheOilRig = 10;
  ShowPlot(*this, kFarFromTheOilRig);
  QTest::mouseMove(&Window(), ToWindow({1070, 10}));  // over the sea, where it outlines no plot
  Settle();
  const QQuickItem* scene = VisibleItems(*Window().contentItem(), "QQuick3DViewport").at(0);
  const QSignalSpy drawings(scene->textureProvider(), &QSGTextureProvider::textureChanged);
  const QSignalSpy frames(&Window(), &QQuickWindow::frameSwapped);

  Deliver(MsgWith(Cmd::BuildingModify, wire::Building(*Building::GetBuildingByX(kFarFromTheOilRig))));
  GM::ShowMsgBox("请稍候");
  Settle();
  UIPanel::ClosePanel();
  Step(2);
  Settle();
  EXPECT_GT(frames.count(), 0);
  EXPECT_EQ(drawings.count(), 0);

  Wheel({540, 960}, 1);
  Draw();
  EXPECT_GT(drawings.count(), 0);
}

// The plots' countdowns run on, and a hidden marquee goes on scrolling, yet the window is drawn only when a
// countdown shows another second.
TEST_F(CityOnDisplay, IsDrawnOnlyForEachNewSecondWhileItsActsRunOn) {
  constexpr int kFarFromTheOilRig = 10;
  ShowPlot(*this, kFarFromTheOilRig);
  QTest::mouseMove(&Window(), ToWindow({1070, 10}));
  dynamic_cast<MainScene&>(*GameScene::Current()).topInfo.滚动公告.SetActive(false);
  Settle();
  // Qt asks for a frame by a short timer; any that is due has come by the time a longer one ends.
  const auto letRequestsArrive = [] { QTest::qWait(20); };
  letRequestsArrive();
  const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
  constexpr int kSeconds = 3;
  constexpr int kLooksASecond = 10;
  for (int look = 0; look < kSeconds * kLooksASecond; ++look) {
    // Real frames are never quite even.
    Step(1.0F / kLooksASecond + static_cast<float>(look % 3) * kFrame);
    letRequestsArrive();
  }
  EXPECT_GT(frames.count(), 0);
  EXPECT_LE(frames.count(), kSeconds + 1);
}

}  // namespace
}  // namespace game::test
