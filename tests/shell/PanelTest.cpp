/*
 * Drives windows, dialogs, toasts and the marquee through taps and stepped frames, and checks the
 * window stack along the way. Closing takes a window off the stack at once, while its leaving
 * animation runs on in later frames; Settle lets such animations end, so checks before and after
 * it differ. A closed window is kept and opened again as the same object, which is why references
 * outlive a closing. A scene change drops that state.
 */
#include "base/Failure.h"
#include "shell/GM.h"
#include "shell/dialogs/ChoiceBoxPanel.h"
#include "shell/dialogs/MsgTopGG.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/Sampler.h"
#include "support/UiTest.h"

namespace game::test {
namespace {

using Panels = UiTest;
using Dialogs = UiTest;

// True only for a window that was opened and then closed; one never opened in this scene gives
// false as well.
bool SamplerIsClosed() { return UIPanel::IsClose(typeid(SamplerPanel)); }

TEST_F(Panels, AWindowIsClosedAtOnceParkedAfterItsAnimationAndReused) {
  EXPECT_FALSE(SamplerIsClosed());
  auto& sampler = OpenSampler();
  Settle();
  Tap(sampler.x);
  EXPECT_TRUE(SamplerIsClosed());
  EXPECT_FALSE(sampler.IsListening());
  EXPECT_TRUE(sampler.IsActive());
  EXPECT_EQ(sampler.list.closings, 1);
  Settle();
  EXPECT_FALSE(sampler.IsActive());
  EXPECT_EQ(&OpenSampler(), &sampler);

  // Reopened before the leaving animation has ended: that animation must neither hide the window
  // later nor leave its box shrunk.
  UIPanel::ClosePanel();
  OpenSampler();
  Settle();
  EXPECT_TRUE(sampler.IsActive());
  EXPECT_EQ(sampler.box.Scale(), 1);
}

TEST_F(Panels, AWindowClosedInTheFrameThatOpenedItLeavesUnseenAndOnceSeenItAnimates) {
  auto& sampler = OpenSampler();
  Settle();
  UIPanel::ClosePanel();
  Settle();
  // From out of sight, as a window does that finds it has nothing to show.
  OpenSampler();
  // No frame has passed since the opening, so there is nothing on screen to animate and the window
  // hides at once.
  UIPanel::ClosePanel();
  EXPECT_TRUE(SamplerIsClosed());
  EXPECT_FALSE(sampler.IsActive());
  EXPECT_EQ(sampler.list.closings, 2);

  // On screen, or on its way out, it has been seen.
  OpenSampler();
  Step();
  // Opening a window that is already on screen must not make it count as unseen again.
  OpenSampler();
  UIPanel::ClosePanel();
  EXPECT_TRUE(sampler.IsActive());
  UIPanel::ClosePanel();
  OpenSampler();
  UIPanel::ClosePanel();
  EXPECT_TRUE(sampler.IsActive());
  Settle();
  EXPECT_FALSE(sampler.IsActive());
}

TEST_F(Panels, TheBackdropClosesAndTheFrameDoesNot) {
  auto& sampler = OpenSampler(1);
  Settle();
  TapAt(sampler.top.Rect()->center());
  EXPECT_FALSE(SamplerIsClosed());
  TapAt({540, 20});
  EXPECT_TRUE(SamplerIsClosed());
}

TEST_F(Panels, AWindowOpenedTwiceLeavesAStaleEntryThatTheMapDrops) {
  GM::ShowMsgBox("below");
  OpenSampler();
  int closeRequests = 0;
  auto& sampler = OpenSampler();
  // Two openings put the sampler on the stack twice; this takes one entry off and leaves the other
  // above the message box.
  UIPanel::ClosePanel();
  sampler.OnCloseActOnce = {kStatic, [&] { ++closeRequests; }};
  Settle();
  // Asking once drops the stale entry and answers false although the message box lies below;
  // asking again finds the box. The callback has run by then, but the window had closed already,
  // so its list is not told a second time.
  EXPECT_FALSE(UIPanel::IsHavePanel());
  EXPECT_EQ(closeRequests, 1);
  EXPECT_EQ(sampler.list.closings, 1);
  EXPECT_TRUE(UIPanel::IsHavePanel());
}

TEST_F(Panels, AFailingCloseCallbackStillCloses) {
  OpenSampler().OnCloseActOnce = {kStatic, [] { throw Failure("no"); }};
  UIPanel::ClosePanel();
  EXPECT_TRUE(SamplerIsClosed());
}

TEST_F(Panels, TabsSwitchPagesAndADisabledTabDoesNothing) {
  auto& sampler = OpenSampler();
  Settle();
  Tap(sampler.Tab(1));
  // Tab 2 is the disabled one, so page 1 stays and its list is not shown a second time.
  Tap(sampler.Tab(2));
  EXPECT_EQ(sampler.PageIdx, 1);
  EXPECT_EQ(sampler.list.showings, 1);
  EXPECT_EQ(sampler.list.RootPanel.Get(), &sampler);
  EXPECT_FALSE(sampler.widgets.IsActive());
}

TEST_F(Panels, AWindowWithoutATemplateIsNotOpened) {
  struct Unlaid : UIPanel {
    using UIPanel::UIPanel;
  };
  EXPECT_THROW(UIPanel::Open<Unlaid>(), Failure);
  EXPECT_FALSE(UIPanel::Top());
}

TEST_F(Panels, ASceneChangeForgetsItsWindowsAndGuideTargets) {
  // The target is the address of a control inside the window, so it must not survive the scene
  // that the window belongs to.
  Guide::AddTarget(1, &OpenSampler().x);
  UIPanel::ClosePanel();
  GM::ShowMsgBox("open");
  ShowBlankScene();
  EXPECT_FALSE(UIPanel::Top());
  EXPECT_FALSE(SamplerIsClosed());
  EXPECT_FALSE(Guide::Target(1));
}

TEST_F(Panels, AThrottledButtonComesBackThoughItsWindowClosed) {
  Vbutton& button = OpenSampler().widgets.button;
  BaseMono::_按钮禁用_秒(&button);
  // The pause of two seconds must run on without the open window: after 1.9 seconds the button is
  // still off, after 2.1 it is back.
  UIPanel::ClosePanel();
  Step(1.9F);
  EXPECT_FALSE(button.IsUsable());
  Step(0.2F);
  EXPECT_TRUE(button.IsUsable());
  EXPECT_TRUE(Shows("按钮恢复可用"));
}

TEST_F(Dialogs, TheMessageBoxRunsOneActionOnceAfterLeavingTheStack) {
  auto& below = OpenSampler();
  std::string ran;
  // Records its name if the sampler is on top again when the action runs, and a question mark
  // otherwise, so one string shows both the order and the number of calls.
  const auto note = [&](const char* what) {
    return Action<>{kStatic, [&, what] { ran += UIPanel::Top() == &below ? what : "?"; }};
  };
  GM::ShowMsgBox("确定吗?", note("ok"), "提示", 2000, note("no"));
  Settle();
  auto& box = *UIPanel::Existing<ShowMsgPanel>();
  // A height of 2000 was asked for; the box stops at 1500.
  EXPECT_EQ(box.box.Rect()->height(), 1500);
  TapAt({540, 20});
  EXPECT_EQ(UIPanel::Top(), &box);
  Tap(box._确定);
  // The first tap has closed the box, so neither a second one nor the other button may run
  // anything more.
  Tap(box._确定);
  Tap(box._取消);
  EXPECT_EQ(ran, "ok");
  EXPECT_EQ(UIPanel::Top(), &below);
}

TEST_F(Dialogs, AChoiceClosesTheBoxThenRuns) {
  bool ranAfterClosing = false;
  UIPanel::Open<ChoiceBoxPanel>().InitShow(
      {{"土地管理", {}}, {"新建建筑", {kStatic, [&] { ranAfterClosing = !UIPanel::Top(); }}}});
  TapText("新建建筑");
  EXPECT_TRUE(ranAfterClosing);
}

// A window shown again with fewer rows in a strip, and later with more, takes the items of the rows that went
// for those that come; meanwhile they show nothing and take no room.
TEST_F(Dialogs, AStripKeepsTheItemsOfRowsThatGoForThoseThatCome) {
  const auto itemOf = [](const ui::Node& control) {
    return control.Placements().empty() ? nullptr : dynamic_cast<QQuickItem*>(control.Placements().front());
  };
  auto& box = UIPanel::Open<ChoiceBoxPanel>();
  box.InitShow({{"土地管理", {}}, {"新建建筑", {}}, {"拆除建筑", {}}});
  Settle();
  // QPointer turns null when its item is destroyed, so the comparison further down cannot be met
  // by a new item at the old address.
  const QPointer<QQuickItem> third = itemOf(*box.items.Rows().at(2));
  ASSERT_TRUE(third);
  const double height = itemOf(box.items)->height();

  box.InitShow({{"搬迁建筑", {}}});
  Settle();
  EXPECT_TRUE(Shows("搬迁建筑"));
  EXPECT_FALSE(Shows("新建建筑") || Shows("拆除建筑"));
  // One row against three: less than half the height shows that the two idle items take no room.
  EXPECT_LT(itemOf(box.items)->height(), height / 2);

  bool ran = false;
  box.InitShow({{"搬迁建筑", {}}, {"升级建筑", {}}, {"出租建筑", {kStatic, [&] { ran = true; }}}});
  Settle();
  const std::vector<Vbutton*>& rows = box.items.Rows();
  EXPECT_EQ(itemOf(*rows.at(2)), third.data());
  EXPECT_EQ(itemOf(box.items)->height(), height);
  EXPECT_GT(rows.at(2)->Rect()->top(), rows.at(1)->Rect()->bottom() - 1);
  TapText("出租建筑");
  EXPECT_TRUE(ran);
}

// A fill shows its rows before a strip makes their items, so that each item is made once, with what it shows,
// rather than made empty and then set again.
TEST_F(Dialogs, AStripMakesTheItemsOfNewRowsWithWhatTheyShow) {
  auto& box = UIPanel::Open<ChoiceBoxPanel>();
  box.InitShow({{"土地管理", {}}});
  Settle();
  std::vector<bool> madeBeforeShown;
  const std::vector<std::string> labels{"搬迁建筑", "升级建筑", "出租建筑"};
  box.items.Fill(labels, [&](Vbutton& row, const std::string& label) {
    madeBeforeShown.push_back(!row.Placements().empty());
    row.SetText(label);
  });
  // The first row has its item from the earlier fill; the two new rows get theirs after the
  // callback has set their text.
  EXPECT_THAT(madeBeforeShown, testing::ElementsAre(true, false, false));
  for (const Vbutton* row : box.items.Rows()) EXPECT_FALSE(row->Placements().empty());
  Settle();
  for (const std::string& label : labels) EXPECT_TRUE(Shows(label)) << label;
  EXPECT_FALSE(Shows("土地管理"));
}

TEST_F(Dialogs, TheToastStackShowsOneMorePerFrameAndKeepsFour) {
  for (const char* text : {"一", "", "二", "三", "四", "五"}) GM::ShowInfo(text);
  Step(4 * kFrame);
  EXPECT_TRUE(Shows("一"));
  // The fifth frame brings one toast more than the stack holds, so the first has to go.
  Step();
  EXPECT_FALSE(Shows("一"));
  const auto& items = GameScene::Current()->Toasts.Items();
  // y grows downwards, so entry 0 lies ten units below entry 1.
  EXPECT_NEAR(items[0]->Rect()->top() - items[1]->Rect()->bottom(), 10, 0.01);
  Step(3.1F);
  EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(Dialogs, ABacklogOfMoreThanTwentyToastsIsDropped) {
  for (const int waiting : {21, 20}) {
    ShowBlankScene();
    for (int i = 0; i < waiting; ++i) GM::ShowInfo("旧闻");
    Step();
    EXPECT_EQ(Shows("旧闻"), waiting == 20);
  }
}

TEST_F(Dialogs, AFloatingToastDestroysItself) {
  GM::ShowMsgInfo("建造成功!");
  Step(2.5F);
  // At 2.5 seconds the toast is still there; at 2.7 it must be gone from its parent, not just
  // hidden.
  EXPECT_EQ(GameScene::Current()->Floating.Children().size(), 1U);
  Step(0.2F);
  EXPECT_TRUE(GameScene::Current()->Floating.Children().empty());
}

TEST_F(Dialogs, TheMarqueePlaysItsTextsInTurnAndHoldsTwenty) {
  auto& marquee = GameScene::Current()->Floating.Add<MsgTopGG>();
  for (int i = 10; i < 40; ++i) MsgTopGG::Add(std::to_string(i));
  // 28/30 + 25 is about 25.93 seconds: at 25.83 the first text still shows, and at 26.03 the
  // second.
  constexpr float kSecondsPerText = 2 * 14 / 30.0F + 25;
  Step(kSecondsPerText - 0.1F);
  EXPECT_EQ(marquee.text.Get(), "10");
  Step(0.2F);
  EXPECT_EQ(marquee.text.Get(), "11");
  // Text 10 went up at once and 11 to 30 filled the twenty waiting places, so 31 to 39 were
  // dropped. Twenty more text lengths play out the queue and leave the marquee hidden.
  for (int i = 0; i < 20; ++i) ui::FrameClock::Advance(kSecondsPerText);
  EXPECT_EQ(marquee.text.Get(), "30");
  EXPECT_FALSE(marquee.IsActive());
}

}  // namespace
}  // namespace game::test
