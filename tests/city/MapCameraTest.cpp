/*
 * Checks how the city's camera answers presets, wheel, drag, swipe and pinch in the loaded main
 * scene, and tests CamMove by itself on a bare object. Gestures arrive as Qt mouse and touch
 * events, and the tests read back where a plot lands on the screen or the camera's own numbers.
 * After a touch move, a frame must be drawn and stepped before its effect can be seen.
 */
#include <QQuickWindow>
#include <QTest>

#include "city/MapFixture.h"
#include "shell/GM.h"
#include "shell/panel/UIPanel.h"

namespace game::test {
namespace {

/// What the bars leave of the screen.
constexpr QRectF kClearArea(130, 420, 820, 1120);
constexpr QPointF kMiddle(540, 960);

// Touch points are whole pixels, so a small rounding error has to be let through.
MATCHER_P(IsAt, point, "") { return QLineF(arg, point).length() < 2; }

class MapCamera : public MapFixture {
 protected:
  // The sequence sends its points when it is destroyed, at the end of the statement, so two
  // fingers chained in one statement arrive together.
  QTest::QTouchEventSequence Fingers() { return QTest::touchEvent(&Window(), screen_); }

  /// Qt holds touch moves back until the next frame is drawn.
  void Frame() {
    Draw();
    Step();
  }

  /// Two fingers either side of the middle, that far apart in pixels.
  void Pinch(int from, int to) {
    const auto left = [&](int span) { return ToWindow(kMiddle) - QPoint(span / 2, 0); };
    const auto right = [&](int span) { return ToWindow(kMiddle) + QPoint(span / 2, 0); };
    // Pressed two pixels wider, so that the first move really moves the fingers. That move merely
    // sets the starting span: a pinch from 100 to 180 counts as 80 pixels, not 78.
    Fingers().press(0, left(from + 2)).press(1, right(from + 2));
    for (const int span : {from, (from + to) / 2, to}) {
      Fingers().move(0, left(span)).move(1, right(span));
      Frame();
    }
    Fingers().release(0, left(to)).release(1, right(to));
    Frame();
  }

  void Swipe(QPointF from, QPointF to) {
    Fingers().press(0, ToWindow(from));
    Fingers().move(0, ToWindow(to));
    Frame();
    Fingers().release(0, ToWindow(to));
    Frame();
  }

 private:
  QPointingDevice* screen_ = QTest::createTouchDevice();
};

TEST_F(MapCamera, ThePresetsShowTheBeginnersPlotsAndLeaveTheZoomFactor) {
  for (const auto& [preset, first, last] : {std::tuple{1, 4, 11}, {0, 0, 3}, {2, 0, 3}}) {
    MapMgr3D::ReLocation(preset);
    Step();
    for (int plot = first; plot <= last; ++plot) EXPECT_TRUE(kClearArea.contains(PlotPoint(plot))) << plot;
    EXPECT_EQ(Camera().m_scale, 1);
  }
  MapMgr3D::ReLocation(1);
  Wheel(kMiddle, 1);
  EXPECT_NEAR(Camera().m_zAngles, 10, 1e-3);
}

TEST_F(MapCamera, EveryPlotCanBeReachedAndTappedAtTheNearestAndTheFarthestZoom) {
  for (const float zoom : {-9.f, 9.f}) {
    // Both values lie beyond what the camera allows, so it stops at its limits, 50 and -300.
    Camera().FullRenderScale(zoom);
    EXPECT_EQ(Camera().m_zAngles, zoom < 0 ? 50 : -300);
    for (int plot = 0; plot < CityView::kPlots; ++plot) {
      ShowPlot(*this, plot);
      // Ends the test at once, since a tap outside the clear area could land on a bar instead of
      // the plot.
      ASSERT_TRUE(kClearArea.contains(PlotPoint(plot))) << plot;
      int tapped = -1;
      Land(plot).OnClick = {kStatic, [&] { tapped = plot; }};
      TapAt(PlotPoint(plot));
      EXPECT_EQ(tapped, plot);
    }
  }
}

TEST_F(MapCamera, TheMapFollowsTheMouseAndTheFingerAtAnyZoomAndOpensNothing) {
  constexpr QPointF kPull(120, -80);
  for (const int preset : {0, 1}) {
    MapMgr3D::ReLocation(preset);
    Step();
    const QPointF start = PlotPoint(0);
    Drag(start, start + kPull);
    EXPECT_THAT(PlotPoint(0), IsAt(start + kPull));
    Wheel(kMiddle, -1);
    // The wheel shifts the plots on the screen, so the swipe is measured from the new place.
    const QPointF zoomed = PlotPoint(0);
    Swipe(zoomed, zoomed - kPull);
    EXPECT_THAT(PlotPoint(0), IsAt(zoomed - kPull));
  }
  EXPECT_FALSE(UIPanel::Top());
}

TEST_F(MapCamera, APinchZoomsAndPanningWaitsAQuarterSecondAfterIt) {
  // Spreading the fingers by 80 pixels takes 80 / 800 = 0.1 off the scale, and closing them by 160
  // adds 0.2. The second pinch follows at once and still works: the wait holds back panning, not
  // zooming.
  Pinch(100, 180);
  EXPECT_NEAR(Camera().m_scale, 0.9, 1e-4);
  Pinch(260, 100);
  EXPECT_NEAR(Camera().m_scale, 1.1, 1e-4);
  EXPECT_FALSE(UIPanel::Top());

  const QPointF before = PlotPoint(0);
  Swipe(kMiddle, kMiddle + QPointF(100, 0));
  EXPECT_THAT(PlotPoint(0), IsAt(before));
  Step(0.25f);
  Swipe(kMiddle, kMiddle + QPointF(100, 0));
  EXPECT_THAT(PlotPoint(0), IsAt(before + QPointF(100, 0)));
}

TEST_F(MapCamera, TheMapTakesNoInputUnderAWindow) {
  const world::View before = TheCity().Viewport().GetView();
  GM::ShowMsgBox("请稍候");
  Settle();
  // The same box on top at the end shows that the input neither closed it nor opened another
  // window.
  const UIPanel* box = UIPanel::Top();

  Drag({100, 1550}, {400, 1500});
  Wheel({100, 1550}, 1);
  Pinch(100, 180);
  QTest::mouseMove(&Window(), ToWindow(PlotPoint(0)));
  TapAt(PlotPoint(9));
  Settle();

  EXPECT_EQ(TheCity().Viewport().GetView(), before);
  EXPECT_EQ(UIPanel::Top(), box);
  EXPECT_EQ(Land(0).GameObject().GetMaterial().shader, world::Material::kHidden);
}

TEST(CamMove, StartsWithXAndYExchangedAndStaysInsideTheDiamond) {
  world::Object camera;
  camera.SetPosition({20, 10, -5});
  CamMove& move = camera.Add<CamMove>(world::Vec2{-100, 0}, world::Vec2{100, 60});
  move.LateUpdate();
  EXPECT_EQ(camera.Local().position, (world::Vec3{10, 20, 15}));

  // The upper edge drops from 60 at x = 0 to 31.667 at x = 100, and the lower edge rises from 0 to
  // 28.333 at x = -100. A wanted x of 150 is first held at 100, and y is then held to the edge at
  // that x. The held values are written back to the fields.
  for (const auto& [wanted, held] : {std::pair<world::Vec2, world::Vec2>{{0, 99}, {0, 60}},
                                     {{0, -99}, {0, 0}},
                                     {{150, 99}, {100, 31.667f}},
                                     {{-150, -99}, {-100, 28.333f}}}) {
    move.m_xAngles = wanted.x;
    move.m_yAngles = wanted.y;
    move.LateUpdate();
    EXPECT_EQ(move.m_xAngles, held.x);
    EXPECT_NEAR(move.m_yAngles, held.y, 1e-3);
  }
}

}  // namespace
}  // namespace game::test
