/*
 * Checks what the map shows for buildings, acts, arrows and contracts, and what taps on it set
 * off. Tests put building records on plots through the fixture and read back the overlay, the
 * model or the window on top; some put another record on the same plot to see what is renewed and
 * what is kept. Record times are offsets from the game clock, which Step moves on.
 */
#include <QAbstractItemModel>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "city/MapFixture.h"
#include "city/view/map/OilrigObjAct.h"
#include "shell/DeviceSettings.h"
#include "shell/GM.h"
#include "shell/panel/UIPanel.h"

namespace game::test {
namespace {

using Map = MapFixture;

/// A quarter of the way through an act on apples, collected just now.
auto Doing(BAct act, const std::function<void(wire::Building&)>& change = {}) {
  // The clock is read when the record is filled in, not when Doing is called. With 1200 seconds
  // gone and 3600 to come, 1200 / 4800 is a quarter. `change` runs last and can override these
  // fields.
  return [=](wire::Building& b) {
    b.Act = static_cast<int>(act);
    b.Gid = 2;
    b.Starttime = GT::Seconds() - 1200;
    b.Overtime = GT::Seconds() + 3600;
    b.Checktime = GT::Seconds();
    if (change) change(b);
  };
}

TEST_F(Map, ATapMayMoveFivePixelsAndNoMore) {
  // The straight distance counts: (4, 4) is about 5.66 pixels long and (3, 4) exactly 5. The
  // refused move comes first, because the accepted tap leaves its box open.
  for (const auto& [moved, opens] : {std::pair{QPoint(4, 4), false}, {QPoint(3, 4), true}}) {
    const QPoint pressed = ToWindow(PlotPoint(5));
    QTest::mousePress(&Window(), Qt::LeftButton, {}, pressed);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, pressed + moved);
    Settle();
    EXPECT_EQ(Shows("Lv3解锁"), opens);
  }
}

TEST_F(Map, ATapOnATallRoofOrOnANamePlateBelongsToItsBuilding) {
  Put(2, kSalesOffice, Doing(BAct::Sale));
  Settle();
  // Eight units above the plot's origin, projected to the screen, so the tap has to be matched
  // with the building's height and not just with the ground.
  const world::Vec2 roof =
      TheCity().Viewport().GetView().ToScreen(Land(2).GameObject().World() * world::Vec3{0, 8, 0});
  int taps = 0;
  Land(2).OnClick = {kStatic, [&] { ++taps; }};

  TouchAt({roof.x, roof.y});
  TapAt(Overlay(2).timePlate.Rect().value().bottomLeft() + QPointF(10, -10));

  EXPECT_EQ(taps, 2);
}

TEST_F(Map, ThePlotUnderTheMouseIsOutlined) {
  const auto outlined = [](int plot) {
    return Land(plot).GameObject().GetMaterial().shader != world::Material::kHidden;
  };
  // Coming back to plot 1 shows that leaving a plot clears its outline and that the outline can
  // return.
  for (const int plot : {1, 0, 1}) {
    QTest::mouseMove(&Window(), ToWindow(PlotPoint(plot)));
    Step();
  }
  EXPECT_FALSE(outlined(0));
  EXPECT_TRUE(outlined(1));
}

TEST_F(Map, AnArrowAnswersTheNextTapAfterThePlotHas) {
  std::vector<int> answered;
  Land(5).ShowJT({kStatic, [&](int plot) { answered.push_back(plot); }});
  TapAt(PlotPoint(5));
  // By now the plot has answered with its window and the arrow is gone; the arrow's callback
  // follows within the next tenth of a second and gets the plot's number.
  Step(0.4f);
  EXPECT_TRUE(UIPanel::Top());
  EXPECT_FALSE(Land(5).IsShowJT());
  EXPECT_THAT(answered, testing::IsEmpty());
  Step(0.1f);
  EXPECT_THAT(answered, testing::ElementsAre(5));
}

TEST_F(Map, StrayArrowsAreHidden) {
  Land(0).ShowJT({});
  // At 15 a single arrow may stay and the check returns false, but a second arrow makes it hide
  // both. At 16 a single arrow is hidden too.
  Company::Self()->BeginnerIdx = 15;
  EXPECT_FALSE(MapMgr3D::CheckAndCloseJT());
  EXPECT_TRUE(Land(0).IsShowJT());

  Land(1).ShowJT({});
  EXPECT_TRUE(MapMgr3D::CheckAndCloseJT());
  EXPECT_FALSE(Land(0).IsShowJT() || Land(1).IsShowJT());

  Land(0).ShowJT({});
  Company::Self()->BeginnerIdx = 16;
  EXPECT_TRUE(MapMgr3D::CheckAndCloseJT());

  Land(0).ShowJT({});
  // A building's record can hide the arrow on its plot as well: level 4 leaves it, level 5 takes
  // it away.
  Put(0, kFarm, Doing(BAct::Make, [](auto& b) { b.Lv = 4; }));
  EXPECT_TRUE(Land(0).IsShowJT());
  Put(0, kFarm, Doing(BAct::Make, [](auto& b) { b.Lv = 5; }));
  EXPECT_FALSE(Land(0).IsShowJT());
}

TEST_F(Map, EachActHasItsOwnLabelAndOnlyGoodsActsShowGoods) {
  const std::vector<std::tuple<BAct, std::string, bool>> cases{
      {BAct::Make, "生产中", true},   {BAct::Food, "", false},       {BAct::Sell, "零售中", true},
      {BAct::Build, "建造中", false}, {BAct::Apartment, "", false},  {BAct::SellNew, "零售中", false},
      {BAct::Buff, "", false},        {BAct::Sale, "寻找中", false}, {BAct::Port, "", false}};
  for (const auto& [act, label, showsGoods] : cases) {
    Put(0, kFarm, Doing(act));
    EXPECT_EQ(Overlay(0)._action.Get(), label);
    EXPECT_EQ(Overlay(0)._goods_img.IsActive(), showsGoods) << label;
    // A quarter of a full bar of 750, whichever act is running.
    EXPECT_EQ(Overlay(0)._value.Get(), 187.5);
  }
  EXPECT_TRUE(Shows("01:00:00"));
  Step(2.5f);
  // 3597.5 seconds may read as 57 or 58, so the last digit is left open.
  EXPECT_TRUE(Shows("00:59:5"));
}

TEST_F(Map, AnActThatIsOverOrHasNoLengthShowsAnEmptyBar) {
  // Start and end coincide, so the length to divide by is zero, although the end is still an hour
  // away.
  Put(0, kFarm, Doing(BAct::Make, [](auto& b) { b.Starttime = b.Overtime; }));
  Put(1, kFarm, Doing(BAct::Make, [](auto& b) { b.Overtime = GT::Seconds() - 1; }));
  // A search that is over names its result, where the farm's finished act shows a clock at zero.
  Put(2, kSalesOffice, Doing(BAct::Sale, [](auto& b) { b.Overtime = GT::Seconds() - 1; }));
  for (const int plot : {0, 1, 2}) EXPECT_EQ(Overlay(plot)._value.Get(), 0);
  EXPECT_EQ(Overlay(1)._time.Get(), "00:00:00");
  EXPECT_EQ(Overlay(2)._time.Get(), "找到订单");
}

TEST_F(Map, ResultsThatHaveWaitedHalfAnHourCanBeCollected) {
  const std::vector<std::tuple<int, BAct, int, float, std::string>> cases{
      {0, BAct::Make, 1800, 600, ""},          {0, BAct::Make, 1801, 2000, ""},
      {0, BAct::Food, 1801, 600, ""},          {5, BAct::Make, 1801, 600, ""},
      {0, BAct::SellNew, 1801, 600, "0money"}, {0, BAct::Make, 1801, 600, "apple"}};
  // The wait must be longer than 1800 seconds: 1800 offers nothing, 1801 does. At that same wait,
  // a speed of 2000, a Food act or the locked plot 5 each prevent the offer. SellNew offers money,
  // Make the picture of its goods.
  for (const auto& [plot, act, waited, speed, picture] : cases) {
    const Ref<Building> building = Put(plot, kFarm, Doing(act, [&](auto& b) {
                                         b.Checktime -= waited;
                                         b.Speed = speed;
                                       }));
    const bool offered = !picture.empty();
    EXPECT_EQ(Overlay(plot).collect.IsActive(), offered);
    EXPECT_EQ(building->NeedSou, offered);
    EXPECT_EQ(GM::NeedSource, offered);
    // Any path ends with an empty string, so this checks something just in the cases where results
    // are offered.
    EXPECT_TRUE(Overlay(plot)._act_img.Get().Path().ends_with(picture));
  }

  Wiretap tap;
  // The last case above left apples waiting on plot 0, and this tap collects them.
  Tap(Overlay(0).collect);
  Step(1);
  EXPECT_THAT(tap.TakeRequests(), testing::Contains(testing::Field(&Msg::Cmd, Cmd::BuildAct)));
  EXPECT_FALSE(Overlay(0).collect.IsActive());
  // The tap stops at the icon: had it gone through to the plot, a window would have opened.
  EXPECT_FALSE(UIPanel::Top());
}

TEST_F(Map, WarningMarksFollowTheSetting) {
  for (const bool on : {false, true}) {
    DeviceSettings::Set建筑提示图标(on);
    // The setting hides both marks, but the text of an idle building stays in Warning, while that
    // of a missing manager is emptied too.
    EXPECT_EQ(Put(0, kFarm)->Warning, "建筑空闲中..");
    EXPECT_EQ(Put(1, kFarm, Doing(BAct::Make))->Warning, on ? "缺少店长/厂长" : "");
    for (const int plot : {0, 1}) EXPECT_EQ(Overlay(plot).警告_缺店长_无生产.IsActive(), on);
  }
}

TEST_F(Map, AModelIsRemadeOnlyWhenItsPlotGetsAnotherType) {
  Put(0, kFarm);
  // The object's id tells whether the model was kept or made again.
  const std::uint64_t farm = Overlay(0).obj3d->Id();
  Put(0, kFarm, Doing(BAct::Make));
  Put(1, kFarm);
  Step(1);
  EXPECT_EQ(Overlay(0).obj3d->Id(), farm);
  EXPECT_EQ(Overlay(1).obj3d->GetMesh(), Overlay(0).obj3d->GetMesh());

  Put(0, kOilRig);
  EXPECT_EQ(Overlay(0).obj3d->name, "oil-rig(Clone)");
  // The old model has to leave the plot's tree, or it would stand inside the new one.
  EXPECT_FALSE(Land(0).GameObject().FindById(farm));

  Put(0, kPictureOnly);
  EXPECT_FALSE(Overlay(0).obj3d || Overlay(0).bboa);
  EXPECT_TRUE(Overlay(0)._img.IsActive());

  // This record has the id of the farm on plot 1, so it takes that building off the map. Null
  // stays off there, since the plot is open, and is on for plot 4, which needs level 2.
  Put(1, kFarm, [](auto& b) { b.X = Building::kStored; });
  EXPECT_FALSE(Overlay(1).obj3d);
  EXPECT_FALSE(Overlay(1).Null.IsActive());
  EXPECT_TRUE(Overlay(4).Null.IsActive());
}

TEST_F(Map, TheOilRigRocksWhileItProduces) {
  Put(0, kOilRig, Doing(BAct::Make, [](auto& b) { b.Lv = 3; }));
  // The cast throws if the model has another kind of act. The reference stays usable to the end of
  // the test, because a new record of the same type keeps the model.
  const auto& rig = dynamic_cast<OilrigObjAct&>(*Overlay(0).bboa);
  Step(2);
  EXPECT_NEAR(rig.dangqian, 40, 0.1);
  Step(2);
  EXPECT_NEAR(rig.dangqian, 30, 1) << "the redraws in between must not turn it round";

  Put(0, kOilRig);
  const world::Transform stopped = rig.机械臂.Local();
  Step(1);
  EXPECT_EQ(rig.机械臂.Local(), stopped);
}

// Under a window, whose backdrop all but hides it, the rig's arm stands still; it rocks on once the window
// closes.
TEST_F(Map, TheOilRigWaitsUnderAWindowAndRocksOnOnceItCloses) {
  Put(0, kOilRig, Doing(BAct::Make, [](auto& b) { b.Lv = 3; }));
  const auto& rig = dynamic_cast<OilrigObjAct&>(*Overlay(0).bboa);
  Step(1);
  GM::ShowMsgBox("请稍候");
  // Read after the box has opened, as the arm was still moving until then.
  const world::Transform held = rig.机械臂.Local();
  Step(2);
  EXPECT_EQ(rig.机械臂.Local(), held);

  UIPanel::ClosePanel();
  Step(1);
  EXPECT_NE(rig.机械臂.Local(), held);
}

// Under a window the city's picture is not drawn anew for what changes in its scene, a building that a record
// renews among them; the scene is handed to the renderer once the window closes.
TEST_F(Map, WhatChangesUnderAWindowIsDrawnOnceItCloses) {
  // Lets the freshly loaded scene reach the renderer before the spies start to count.
  Step(1);
  const auto* models = TheCity().Viewport().property("models").value<QAbstractItemModel*>();
  const QSignalSpy added(models, &QAbstractItemModel::rowsInserted);
  const QSignalSpy changed(models, &QAbstractItemModel::dataChanged);
  GM::ShowMsgBox("请稍候");
  Put(0, kFarm);
  Step(1);
  // The two counts are added, so it does not matter whether the building would arrive as new rows
  // or as changed ones.
  EXPECT_EQ(added.count() + changed.count(), 0);

  UIPanel::ClosePanel();
  Step(1);
  EXPECT_GT(added.count() + changed.count(), 0);
}

TEST_F(Map, OverlaysTrackTheirPlotsAndHaveNoItemsOutOfSight) {
  Put(55, kFarm);
  for (const float zoom : {-9.f, 9.f}) {
    // Goes back to the first plots in each round, because ShowPlot brings plot 55 into view. While
    // that plot is out of sight, its plate has no rectangle.
    MapMgr3D::ReLocation(0);
    Settle();
    EXPECT_FALSE(Overlay(55).namePlate.Rect());

    Camera().FullRenderScale(zoom);
    ShowPlot(*this, 55);
    const QPointF fromPlot = Overlay(55).namePlate.Rect().value().center() - PlotPoint(55);
    EXPECT_NEAR(fromPlot.x(), 0, 2);
    // Dividing by the scale turns pixels into world units, so the same bound, two to three units
    // below the plot point, holds at both zooms.
    EXPECT_NEAR(fromPlot.y() / TheCity().Viewport().GetView().scale, 2.5, 0.5);
  }
}

TEST_F(Map, ThereIsAVanForEachContract) {
  const auto vans = [] {
    int shown = 0;
    TheCity().Viewport().Root().ForEach(
        [&](auto& object) { shown += object.name == "Van" && object.IsActive(); });
    return shown;
  };
  EXPECT_EQ(vans(), 0);
  Deliver(
      MsgWith(Cmd::ContractLoad, wire::Contract{.Id = 1}, wire::Contract{.Id = 2}, wire::Contract{.Id = 3}));
  EXPECT_EQ(vans(), 3);
}

}  // namespace
}  // namespace game::test
