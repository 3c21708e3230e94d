#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSGTextureProvider>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "base/Failure.h"
#include "base/WallClock.h"
#include "city/art/Palette.h"
#include "city/model/Building.h"
#include "city/tools/DottedLine.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/map/BuildItemByMap.h"
#include "city/view/map/CityView.h"
#include "engine/FrameClock.h"
#include "shell/GM.h"
#include "shell/MainScene.h"
#include "shell/bars/TopInfo.h"
#include "shell/dialogs/MsgTopGG.h"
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
    return ColourAt(plot, point);
  }

  /// Reads the pixel at a point of a plot where the camera is now.
  world::Rgb ColourAt(int plot, world::Vec3 point) {
    const world::Vec3 placed = MapMgr3D::GetLandByIdx(plot)->GameObject().World() * point;
    const world::Vec2 at = TheCity().Viewport().GetView().ToScreen(placed);
    return Window().grabWindow().pixel(ToWindow({at.x, at.y})) & 0xFFFFFF;
  }

  /// The marker of a plot whose building counts down.
  static const BuildItemByMap& ACountdown() {
    for (int plot = 0; plot < CityView::kPlots; ++plot) {
      const BuildItemByMap& marker = *MapMgr3D::GetLandByIdx(plot)->unit;
      if (marker.timePlate.IsActiveSelf()) return marker;
    }
    throw Failure("no plot counts down");
  }

  static MsgTopGG& Marquee() { return dynamic_cast<MainScene&>(*GameScene::Current()).topInfo.滚动公告; }

  /// Shows a plot far from the oil rig, whose pump keeps moving, with the mouse over the sea, where it
  /// outlines no plot.
  void ShowAStillCity() {
    constexpr int kFarFromTheOilRig = 10;
    ShowPlot(*this, kFarFromTheOilRig);
    QTest::mouseMove(&Window(), ToWindow({1070, 10}));
    Settle();
    LookAfter(kFrame);
  }

  /// Runs the clock for `seconds` in frames of uneven lengths, as real frames are, and lets Qt draw what it
  /// asks for.
  void LookAfter(float seconds) {
    for (float left = seconds; left > 0;) {
      const float length = std::min(left, kFrame * (0.7F + 0.2F * static_cast<float>(++frames_ % 4)));
      WallClock::Advance(length);
      ui::FrameClock::Advance(length);
      DeliverEvents();
      left -= length;
    }
    // Qt asks for a frame by a short timer; any that is due has come by the time a longer one ends.
    QTest::qWait(20);
  }

  static constexpr int kLooksASecond = 10;

 private:
  int frames_ = 0;
};

// Qt's OpenGL backend has the driver link a program for each way of drawing, and a clipped draw is a way of
// its own: all that the window draws, and all that a layer draws into its picture, is drawn inside a clip, so
// that each material is drawn in one way. A layer draws what it holds without the clips above it.
TEST_F(CityOnDisplay, DrawsAllThatItShowsInsideAClip) {
  UIPanel::Open<BuildPanel>().InitShow(Building::GetBuildingByX(0));
  Settle();
  std::vector<std::string> unclipped;
  const std::function<void(QQuickItem&, bool)> look = [&](QQuickItem& item, bool clipped) {
    if (!item.isVisible()) return;
    const bool layered = QQmlProperty(&item, "layer.enabled").read().toBool();
    const bool draws = layered || item.flags().testFlag(QQuickItem::ItemHasContents);
    if (draws && !clipped && !item.clip()) {
      std::string name = item.metaObject()->className();
      for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        name += std::string(" in ") + above->metaObject()->className();
      unclipped.push_back(name);
    }
    for (QQuickItem* child : item.childItems()) look(*child, !layered && (clipped || item.clip()));
  };
  look(*Window().contentItem(), false);
  EXPECT_THAT(unclipped, testing::IsEmpty());
}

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

// A model keeps its material while its dashes change, and so its buffers and bindings in Quick 3D.
TEST_F(CityOnDisplay, GivesADottedLineAMaterialThatFollowsItsDashes) {
  ShowPlot(*this, 0);
  world::Object& holder = MapMgr3D::GetLandByIdx(0)->GameObject().AddChild("line");
  auto& line = holder.Add<DottedLine>();
  line.PointList = {{0, 0, 0}, {0, 0, 3}};
  line.CreatDottedLine();
  world::Object& quad = *line.autoquads.at(0);
  const QQuickItem* scene = VisibleItems(*Window().contentItem(), "QQuick3DViewport").at(0);
  const auto dotted = [&] {
    std::vector<QObject*> models;
    for (QObject* model : scene->findChildren<QObject*>()) {
      if (model->inherits("QQuick3DModel") && model->property("visible").toBool() &&
          model->property("dashes").toFloat() > 0) {
        models.push_back(model);
      }
    }
    return models;
  };
  const auto materialOf = [](QObject* model) { return QQmlListReference(model, "materials").at(0); };

  Settle();
  ASSERT_EQ(dotted().size(), 1U);
  QObject* model = dotted().at(0);
  QObject* material = materialOf(model);
  EXPECT_EQ(material->property("dashes").toFloat(), 30);
  for (const float dashes : {12.f, 5.f}) {
    quad.SetPropertyBlock({{"_Cnt", dashes}});
    Settle();
    EXPECT_THAT(dotted(), testing::ElementsAre(model)) << dashes;
    EXPECT_EQ(materialOf(model), material) << dashes;
    EXPECT_EQ(material->property("dashes").toFloat(), dashes);
  }

  holder.Destroy();
  Settle();
  EXPECT_THAT(dotted(), testing::IsEmpty());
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

// A view that moves less than the scene's margin shows the picture drawn before it, moved by whole pixels.
TEST_F(CityOnDisplay, IsMovedWithoutBeingDrawnAgainWhileTheViewStaysWithinItsMargin) {
  constexpr int kFarFromTheOilRig = 10;
  constexpr world::Vec3 kOnThePad{0, 0, -4.15f};
  ShowAStillCity();
  const QQuickItem* scene = VisibleItems(*Window().contentItem(), "QQuick3DViewport").at(0);
  const QSignalSpy drawings(scene->textureProvider(), &QSGTextureProvider::textureChanged);
  CamMove& camera = *MapMgr3D::mmgr->cmove;
  const auto moveBy = [&](float units) {
    const world::Vec2 centre = TheCity().Viewport().GetView().centre;
    camera.m_xAngles += units;
    Settle();
    ASSERT_NE(TheCity().Viewport().GetView().centre, centre);
  };
  const world::Rgb onThePad = ColourAt(kFarFromTheOilRig, kOnThePad);
  // Where the plot's marker is from the plot, in canvas units.
  const auto markerFromPlot = [&] {
    const MapLand3D& land = *MapMgr3D::GetLandByIdx(kFarFromTheOilRig);
    const world::Vec2 plot = TheCity().Viewport().GetView().ToScreen(land.GameObject().World().position);
    return land.unit->Rect().value().topLeft() - QPointF(plot.x, plot.y);
  };
  // The marker stands at its plot, to within the whole pixels, two canvas units each, that a moved picture is
  // moved by.
  constexpr double kPixel = 2;
  ASSERT_LE(markerFromPlot().manhattanLength(), kPixel);

  // How far from where the plot's name plate stands its white pill is drawn, on a line through its middle, in
  // window pixels: the first white pixel, within a reach, from the left.
  constexpr int kReach = 40;
  const auto plateDrawnAt = [&] {
    const QRectF plate = MapMgr3D::GetLandByIdx(kFarFromTheOilRig)->unit->namePlate.Rect().value();
    const QPoint left = ToWindow({plate.left(), plate.center().y()});
    const QImage picture = Window().grabWindow();
    for (int x = left.x() - kReach; x < left.x() + kReach; ++x) {
      if ((picture.pixel(x, left.y()) & 0xFFFFFF) == 0xFFFFFF) return x - left.x();
    }
    return kReach;
  };
  constexpr int kRim = 2;  // the pill's smoothed edge
  ASSERT_LE(std::abs(plateDrawnAt()), kRim);

  moveBy(0.1f);
  EXPECT_EQ(drawings.count(), 0);
  EXPECT_EQ(ColourAt(kFarFromTheOilRig, kOnThePad), onThePad);
  EXPECT_LE(markerFromPlot().manhattanLength(), kPixel);
  EXPECT_LE(std::abs(plateDrawnAt()), kRim);

  moveBy(2);
  EXPECT_GT(drawings.count(), 0);
}

// The plots' countdowns run on, a hidden marquee goes on scrolling and another scrolls in from out of sight,
// yet the window is drawn only when a countdown shows another second: in that frame, which draws the
// markers' picture anew, and in the one after it that Qt asks for then.
TEST_F(CityOnDisplay, IsDrawnOnlyForEachNewSecondWhileItsActsRunOn) {
  ShowAStillCity();
  Marquee().SetActive(false);
  auto& marquee = GameScene::Current()->Floating.Add<MsgTopGG>();
  MsgTopGG::Add("到货");
  Settle();
  LookAfter(kFrame);
  const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
  constexpr int kSeconds = 3;
  for (int look = 0; look < kSeconds * kLooksASecond; ++look) LookAfter(1.0F / kLooksASecond);
  constexpr double kPadding = 20;  // at the marquee's right end, where its text comes into sight
  EXPECT_GT(marquee.text.Rect()->left(), marquee.Rect()->right() - kPadding) << "the marquee came into sight";
  EXPECT_GT(frames.count(), 0);
  EXPECT_LE(frames.count(), 2 * (kSeconds + 1));
}

// Under a window, where the backdrop all but hides them, the countdowns wait and the window is not drawn
// again for them; they show the time left as soon as the window closes.
TEST_F(CityOnDisplay, HoldsItsCountdownsUnderAWindowAndShowsThemAgainOnceItCloses) {
  ShowAStillCity();
  Marquee().SetActive(false);
  const BuildItemByMap& counting = ACountdown();
  const auto countdown = [&] { return counting._time.Get(); };
  const std::string before = countdown();
  LookAfter(2);
  ASSERT_NE(countdown(), before) << "the countdown does not run";

  GM::ShowMsgBox("请稍候");
  Settle();
  LookAfter(kFrame);
  const std::string held = countdown();
  const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
  constexpr int kSeconds = 3;
  for (int look = 0; look < kSeconds * kLooksASecond; ++look) LookAfter(1.0F / kLooksASecond);
  EXPECT_EQ(countdown(), held);
  EXPECT_EQ(frames.count(), 0);

  UIPanel::ClosePanel();
  LookAfter(kFrame);
  EXPECT_NE(countdown(), held);
}

// New records between the countdowns' own steps are shown with the time that the countdowns beside them show:
// where no record changed, the map's picture is not drawn anew, though the clock has gone on to another
// second meanwhile; a countdown whose record changed shows it at once.
TEST_F(CityOnDisplay, ShowsNewRecordsWithTheTimeThatItsCountdownsShow) {
  ShowAStillCity();
  const BuildItemByMap& counting = ACountdown();
  const std::string shown = counting._time.Get();
  WallClock::Advance(1);
  // The scene and its markers, drawn as one picture.
  const QQuickItem* picture = VisibleItems(*Window().contentItem(), "QQuick3DViewport").at(0)->parentItem();
  while (!picture->isTextureProvider()) picture = picture->parentItem();
  const QSignalSpy drawings(picture->textureProvider(), &QSGTextureProvider::textureChanged);
  // Without a frame of the clock, in which a countdown might take its step.
  const auto drawn = [this] {
    DeliverEvents();
    QTest::qWait(20);
  };
  Deliver(MsgWith(Cmd::Message));
  drawn();
  EXPECT_EQ(counting._time.Get(), shown);
  EXPECT_EQ(drawings.count(), 0);

  wire::Building later = *Building::GetBuildingByX(counting.idx);
  constexpr int kMinute = 60;
  later.Overtime += kMinute;
  Deliver(MsgWith(Cmd::BuildingModify, later));
  drawn();
  EXPECT_NE(counting._time.Get(), shown);
  EXPECT_GT(drawings.count(), 0);
}

// In sight, the marquee moves by less than a pixel in a frame, and is drawn once for each whole pixel.
TEST_F(CityOnDisplay, DrawsAScrollingMarqueeForEachPixelThatItMoves) {
  ShowAStillCity();
  MsgTopGG::Add("新货到港");
  const auto inSight = [](const MsgTopGG& marquee) {
    return marquee.text.Rect()->left() < marquee.Rect()->right() - 100 &&
           marquee.text.Rect()->right() > marquee.Rect()->left() + 300;
  };
  StepUntil([&] { return inSight(Marquee()); }, "the marquee in sight");
  LookAfter(kFrame);
  const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
  const double from = Marquee().text.Rect()->left();
  constexpr int kFrames = 60;
  for (int frame = 0; frame < kFrames; ++frame) LookAfter(kFrame);
  ASSERT_TRUE(inSight(Marquee()));
  const double pixels = ToWindow({from, 0}).x() - ToWindow({Marquee().text.Rect()->left(), 0}).x();
  ASSERT_GT(pixels, 2) << "the marquee stands still";
  EXPECT_LT(pixels, kFrames / 2) << "the marquee moves by a pixel or more in a frame";
  EXPECT_LE(frames.count(), pixels + 2);
}

}  // namespace
}  // namespace game::test
