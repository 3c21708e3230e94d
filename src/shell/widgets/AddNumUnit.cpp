/*
 * Shows floating figures for changed amounts. Those without a picture appear at once, while those
 * with one are queued and taken out by Ping, one per turn. Both go through ShowAt, which puts the
 * figure on the current scene's floating layer, where Update moves it, fades it and finally
 * destroys it.
 */
#include "shell/widgets/AddNumUnit.h"

#include "base/ConcurrentQueue.h"
#include "shell/GT.h"
#include "shell/panel/GameScene.h"

namespace game {
namespace {

constexpr float kGoodsInterval = 0.2F;
constexpr float kFastRiseFactor = 4;
constexpr float kFadePerSecond = 0.5F;
constexpr Color kLossColor = Color::Rgb(0xFF5100);

struct GoodsMsg {
  double num = 0;
  Sprite spr;
  Weak<ui::Node> tf;
};

ConcurrentQueue<GoodsMsg> GoodsMsgs;
float lasttime = 0;

}  // namespace

void AddNumUnit::New(double num, ui::Node* tf, Sprite spr) {
  // Written as a negated comparison, the test also turns away NaN.
  if (!tf || !(std::abs(num) >= 1)) return;
  if (spr) {
    GoodsMsgs.Push({num, std::move(spr), tf});
  } else {
    ShowAt(*tf, "Prefab/unit/跳动数字", num, {});
  }
}

void AddNumUnit::Ping() {
  lasttime += ui::FrameClock::DeltaTime();
  if (lasttime < 0) return;
  // The wait restarts even when the queue turns out empty or the place is gone.
  lasttime = -kGoodsInterval;
  const std::optional<GoodsMsg> next = GoodsMsgs.TryPop();
  if (next && next->tf) ShowAt(*next->tf, "Prefab/unit/跳动产品", next->num, next->spr);
}

void AddNumUnit::ShowAt(const ui::Node& place, std::string_view templatePath, double num, const Sprite& spr) {
  const std::optional<QRectF> area = place.Rect();
  if (!area || !place.IsActive()) return;
  auto& figure = GameScene::Current()->Floating.Add<AddNumUnit>(std::string(templatePath));
  figure.InitShow(num, spr).rect.SetOffset(area->center());
}

AddNumUnit& AddNumUnit::InitShow(double Num, const Sprite& spr) {
  if (Num < 0) text.SetColor(kLossColor);
  text.Set((Num > 0 ? "+" : "") + GT::FNum(Num, 0));
  image.SetActive(static_cast<bool>(spr));
  if (spr) image.Set(spr);
  return *this;
}

// A figure stands for 0.3 seconds, rises at 40 a second until 0.6, then at 160 while it fades, and
// is destroyed at 2.6: two seconds of fading at 0.5 a second add up to 1.
void AddNumUnit::Update(float seconds) {
  if (!text.IsSet()) return;
  second -= seconds;
  over_second += seconds;
  if (second <= 0) {
    ui::Destroy(*this);
  } else if (over_second > 2 * start_second) {
    rect.Rise(kFastRiseFactor * speed * seconds);
    rect.Fade(kFadePerSecond * seconds);
  } else if (over_second > start_second) {
    rect.Rise(speed * seconds);
  }
}

}  // namespace game
