/*
 * Drives the widgets of the sampler page with taps, typing and stepped time, then checks what they
 * show and which callbacks ran. The fixture opens the sampler as a member, so a test body starts
 * with the page already there; the hidden strip test opens its own, because it must hide a widget
 * before the page is shown. The guide tests add registered targets and counters on top of the same
 * page.
 */
#include "account/model/Company.h"
#include "engine/Scenes.h"
#include "shell/GT.h"
#include "shell/widgets/AddNumUnit.h"
#include "shell/widgets/BigSmallUnit.h"
#include "support/Caches.h"
#include "support/Sampler.h"
#include "support/UiTest.h"

namespace game::test {
namespace {

using testing::ElementsAre;

struct Widgets : UiTest {
  SamplerWidgets& page = OpenSampler().widgets;
};

TEST_F(Widgets, AButtonsOwnActionRunsEvenWhenItIsNotInteractable) {
  std::string ran;
  page.button.OnClick({&page, [&] { ran += "click "; }});
  page.button.AddListener({&page, [&](Vbutton& button) { ran += button.GetText() + " "; }});
  Tap(page.button);
  // From here the tap reaches only the AddListener callback: the first tap added "click 空 ", the
  // second adds just "停用 ".
  page.button.SetInteractable(false);
  page.button.SetText("停用");
  Tap(page.button);
  EXPECT_EQ(ran, "click 空 停用 ");
}

TEST_F(Widgets, ASwitchShowsItsOldStateBeforeAndItsNewStateAfter) {
  std::vector<bool> seen;
  // One callback serves both moments, so the order in `seen` tells them apart. SetIsChoice must
  // call neither, or there would be more than two entries.
  page.choice.OnClickBefore =
      page.choice.OnClicked = {&page, [&] { seen.push_back(page.choice.IsChoice()); }};
  page.choice.SetIsChoice(true);
  Tap(page.choice);
  EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(Widgets, ANumberFieldSnapsAndBoundsWhatIsTyped) {
  const struct {
    float step, maximum;
    // Halves go to the even multiple: 150 is 1.5 steps and gives 200, 250 is 2.5 and gives 200
    // too. A maximum of -1 sets no limit of its own, yet 9e30 still stops at a billion.
    const char *typed, *checked;
  } cases[] = {{100, -1, "150", "200"},     {100, -1, "250", "200"},     {1, 50, "70", "50"},
               {1, -1, "abc", "0"},         {1, -1, "1,234.4", "1,234"}, {1, -1, "9e30", "1,000,000,000"},
               {0.5F, -1, "12.34", "12.5"}, {0.01F, -1, "2.38", "2.38"}};
  for (const auto& c : cases) {
    page.amount.InitShow(0, c.step, c.maximum);
    Type(page.amount.inputField, c.typed);
    EXPECT_EQ(page.amount.CheckValue().inputField.Get(), c.checked) << c.typed;
  }
}

TEST_F(Widgets, TheHourButtonsFillInTheRateWithinTheLongestOrder) {
  Feed(wire::Company{.Id = 1, .Lv = 1});
  Company::Cid = 1;
  const int longest = Company::Self()->MaxSeconds() / 3600 * 10.5;
  InputUnit& amount = page.amount;
  amount.InitShow(0, 1, -1, 0, 10.5F);
  // The order matters, as the first taps build on each other: 5.25 rounds up to 6, an hour more
  // makes 16, one less 15, an hour less 5. The rest replace the amount: 10.5 rounds up to 11, and
  // 24 hours give 252 unless the longest order is shorter.
  const std::pair<Vbutton*, int> taps[] = {{&amount.半小时, 6},     {&amount._加1小时, 16},
                                           {&amount._减少, 15},     {&amount._减1小时, 5},
                                           {&amount.一小时, 11},    {&amount._24小时, std::min(longest, 252)},
                                           {&amount._全部, longest}};
  for (const auto& [button, expected] : taps) {
    button->SetActive(true);
    Tap(*button);
    EXPECT_EQ(amount.GetValue(), expected) << button->Name();
  }
}

TEST_F(Widgets, TheTimerBarFollowsGameTimeToTheSecond) {
  const int now = GT::Seconds();
  const struct {
    int start, end;
    bool countDown;
    float fill;
    // Start and end are offsets from now. With -1 and 3, one of four seconds has passed: 0.25
    // filled, or 0.75 when counting down. An end equal to now already counts as over.
    const char* text;
  } cases[] = {{0, -1, false, 0, "时间为0"},
               {1, 9, false, 0, "还未开始"},
               {-1, 3, false, 0.25F, "还剩:0分钟3秒"},
               {-1, 3, true, 0.75F, "还剩:0分钟3秒"},
               {-3, 0, false, 0, "已结束"}};
  for (const auto& c : cases) {
    page.progress._InitShowTime(now + c.start, now + c.end, c.countDown);
    EXPECT_EQ(page.progress.image_value.Fill(), c.fill);
    EXPECT_EQ(page.progress.text_value.Get(), c.text);
  }
}

TEST_F(Widgets, TheCycleBarUsesTheServersClockAndEndsOnce) {
  // Set before the bar starts, so that a bar reading the local clock would be eight hours out.
  GT::SetServerSeconds(GT::Seconds() - 8 * 3600);
  int endings = 0;
  page.progress.OnTime = {&page, [&] { ++endings; }};
  // Ten seconds in cycles of two make five; after five seconds two are complete, hence "2/5".
  page.progress._InitShowTimeOnce(GT::Seconds() + 10, GT::Seconds(), 2);
  Step(5);
  EXPECT_EQ(page.progress.text_value.Get(), "2/5");
  EXPECT_NEAR(page.progress.image_value.Fill(), 0.5, 0.02);
  // Eleven seconds in all, so frames also run after the end and must not raise OnTime again.
  Step(6);
  EXPECT_EQ(endings, 1);
}

TEST_F(Widgets, ValueBarsBoundWhatTheyShow) {
  // A maximum of 0 becomes 100 here, while the next bar keeps it and cuts its 7 down to 0.
  page.progress._InitShowValue(5, 0);
  page.bar.InitShow(7, 0);
  page.percent._inishow(0, "无贷款");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"5/100", "0/0", "无贷款"}));
  page.percent._inishow(1.7F, "无贷款");
  EXPECT_TRUE(Shows("100%"));
}

TEST_F(Widgets, StarsGoIntoFurtherTiersAndCanBeChosen) {
  // With five stars to a tier, 7 fills the first and puts two in the next: rows 0 and 1 change
  // image, row 2 does not. Likewise 12 below is two full tiers and two more.
  page.stars.InitShow(7);
  const auto& stars = page.stars.choices.Rows();
  EXPECT_EQ(stars[1]->image.Get().Path(), "Images/lumo/other/star2");
  EXPECT_EQ(stars[2]->image.Get().Path(), "Images/lumo/other/star1");
  int chosen = 0;
  page.stars.AddListener({&page, [&](int count) { chosen = count; }});
  Tap(stars[2]->button);
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(page.stars.ChoicesValue(), 3);

  page.tiers._InitShow(12);
  EXPECT_EQ(page.tiers.imgs.Rows()[1]->GetColor(), Color::Rgb(0xFF00FF));
  EXPECT_EQ(page.tiers.imgs.Rows()[2]->GetColor(), Color::Rgb(0xFF0000));
}

using HiddenStrip = UiTest;

TEST_F(HiddenStrip, MakesItsRowsOnlyWhenItIsFirstShown) {
  auto& sampler = UIPanel::Open<SamplerPanel>();
  StarUnit& stars = sampler.widgets.stars;
  // Must come before the page is shown, or the rows would get their placements at once. InitShow
  // still creates the row nodes; only their placements wait.
  stars.SetActive(false);
  sampler.Page(0);
  stars.InitShow(2);
  Settle();
  const auto& rows = stars.choices.Rows();
  EXPECT_TRUE(rows[0]->Placements().empty());

  stars.SetActive(true);
  Settle();
  EXPECT_FALSE(rows[0]->Placements().empty());
  int chosen = 0;
  stars.AddListener({&sampler, [&](int count) { chosen = count; }});
  Tap(rows[1]->button);
  EXPECT_EQ(chosen, 2);
}

TEST_F(Widgets, FiguresShowAtOnceAndGoodsFiguresTakeTurns) {
  const auto figures = [] { return GameScene::Current()->Floating.Children().size(); };
  AddNumUnit::New(0.5, &page.button);
  AddNumUnit::New(-1200, &page.button);
  EXPECT_EQ(figures(), 1U);
  EXPECT_TRUE(Shows("-1,200"));
  // Lets the first figure run out, so that the count below is of the goods figures alone.
  Step(2.7F);

  for (int i = 0; i < 10; ++i) AddNumUnit::New(40, &page.button, GT::LoadSprite("Images/lumo/bing"));
  // Ping releases the queued figures over time: of ten, five are up after 0.9 seconds.
  ui::FrameClock::EveryFrame({&page, [](float) { AddNumUnit::Ping(); }});
  Step(0.9F);
  EXPECT_EQ(figures(), 5U);
  EXPECT_TRUE(Shows("+40"));
}

TEST_F(Widgets, APulseThatIsInterruptedKeepsItsSize) {
  auto& pulse = ui::Scenes::Persistent().Add<BigSmallUnit>();
  Step(0.5F);
  EXPECT_NEAR(pulse.Scale(), 1.25, 0.01);
  // Stopped while enlarged to 1.25; taking that as the new base size would leave it too large
  // after the restart.
  pulse.SetActive(false);
  pulse.SetActive(true);
  Step(0.3F);
  EXPECT_EQ(pulse.Scale(), 1);
}

// Registers the button as target 1 and the switch as target 2, and counts button clicks and guide
// endings.
struct Guiding : Widgets {
  Guiding() {
    Settle();
    page.button.OnClick({&page, [this] { ++clicks; }});
    Guide::AddTarget(1, &page.button);
    Guide::AddTarget(2, &page.choice);
    Guide::AddLienter({&page, [this] { ++endings; }});
  }

  Guide& guide = GameScene::Current()->Guiding;
  int clicks = 0;
  int endings = 0;
};

TEST_F(Guiding, PassesOneTapPerStepAndOnlyToItsTarget) {
  Guide::NewGuides({1, 2}, {"点这里"});
  Step(3);
  EXPECT_TRUE(Shows("点这里"));
  // Half the diagonal of the button's width by 96: a width of 128 would give 160 / 2 = 80.
  EXPECT_NEAR(guide._Silder.Get(), std::hypot(page.button.Rect()->width(), 96) / 2, 0.1);
  Tap(page.choice);
  EXPECT_FALSE(page.choice.IsChoice());
  Tap(page.button);
  // The step has used up its one tap, so this one must not count as a click.
  Tap(page.button);
  EXPECT_EQ(clicks, 1);

  Step(0.3F);
  // The second step was given no text and shows this default.
  EXPECT_TRUE(Shows("新手引导"));
  Tap(page.choice);
  Step(0.3F);
  EXPECT_TRUE(page.choice.IsChoice());
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(guide.IsActive());
}

TEST_F(Guiding, AMissingTargetEndsItSilentlyButLeavingRunsTheCallback) {
  // Nothing is registered as 99, so the guide closes after its first step without calling the
  // listener.
  Guide::NewGuides({1, 99}, {});
  Tap(page.button);
  Step(0.3F);
  EXPECT_FALSE(guide.IsActive());
  EXPECT_EQ(endings, 0);

  Guide::NewGuides({99}, {});
  Tap(guide.退出引导);
  EXPECT_FALSE(guide.IsActive());
  EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace game::test
