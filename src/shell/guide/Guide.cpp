/*
 * Leads the player through a list of controls by opening a hole in a mask over one at a time.
 * Controls are registered under an id, and NewGuides starts a list of such ids. Each tap that the
 * mask passes on is announced through MessageCenter, and 0.25 seconds later OnChangeGuid moves to
 * the next step. Meanwhile Update keeps the hole on its target and eases it to the right size.
 */
#include "shell/guide/Guide.h"

#include <cmath>
#include <map>

#include "base/Failure.h"
#include "base/Log.h"
#include "shell/guide/MessageCenter.h"

namespace game {
namespace {

constexpr float kStepDelay = 0.25F;
constexpr float kLargestHole = 200;
constexpr float kSmoothingSeconds = 0.3F;
constexpr float kSettledWithin = 0.05F;

std::map<int, Weak<ui::Node>> Objs;

float Distance(QPointF from, QPointF to) {
  return static_cast<float>(std::hypot(to.x() - from.x(), to.y() - from.y()));
}

/// One frame of a critically damped spring.
float Damped(float value, float goal, float& velocity, float seconds) {
  constexpr float kRate = 2 / kSmoothingSeconds;
  const float gap = value - goal;
  const float push = (velocity + kRate * gap) * seconds;
  const float decay = std::exp(-kRate * seconds);
  velocity = (velocity - kRate * push) * decay;
  // From rest at 200 above the goal, a frame of 0.3 seconds leaves (200 + 400) * e^-2, about 81.
  // Starting at rest, the gap never changes sign, so even a long frame does not overshoot.
  return goal + (gap + push) * decay;
}

}  // namespace

Guide::Guide(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  _Guide = this;
  SetActive(false);
}

void Guide::AddTarget(int GuideId, ui::Node* target) { Objs[GuideId] = target; }

// An id that was never registered gets an empty entry here, and so gives null.
ui::Node* Guide::Target(int GuideId) { return Objs[GuideId].Get(); }

void Guide::NewGuides(std::vector<int> ids, std::vector<std::string> hints) {
  _Guide->Guids = std::move(ids);
  _Guide->infos = std::move(hints);
  _Guide->StartNewT();
}

void Guide::Awake() {
  MessageCenter::Instance().AddListerner(MessageCenter::kGuideTapPassed,
                                         {this, [this](const MessageCenter::Arguments&) {
                                            VornWait(kStepDelay, {this, &Guide::OnChangeGuid});
                                          }});
  退出引导.OnClick({this, [this] {
                      // Leaving early runs the same CallBack as finishing the list.
                      Guarded(CallBack);
                      SetActive(false);
                    }});
}

void Guide::Update(float seconds) {
  // A window may still be growing, or a list settling, when its control becomes the target.
  if (遮罩.target) AimAt(*遮罩.target);
  if (std::abs(current - diameter) < kSettledWithin) return;
  current = Damped(current, diameter, yVelocity, seconds);
  _Silder.Set(current);
}

void Guide::StartNewT() {
  index = 0;
  SetActive(true);
  // Forgets the target of an earlier list, so that no tap can still pass to it.
  遮罩.target = nullptr;
  if (ui::Node* target = TargetOfStep()) MaskGuide(*target);
}

void Guide::MaskGuide(ui::Node& target) {
  文字提示.SetRich(index < infos.size() ? infos[index] : "新手引导");
  Log::Info("MaskGuide:" + target.Name());
  遮罩.target = &target;
  AimAt(target);

  // The hole opens as wide as the screen, then closes in.
  const QRectF canvas = Rect().value_or(QRectF());
  for (const QPointF corner :
       {canvas.topLeft(), canvas.topRight(), canvas.bottomLeft(), canvas.bottomRight()}) {
    // The distance to the farthest corner is the radius that uncovers the whole canvas. It is
    // measured from the hole's centre, so AimAt has to come first.
    current = std::max(current, Distance(_Center.Offset(), corner));
  }
  _Silder.Set(current);
}

void Guide::AimAt(const ui::Node& target) {
  const QRectF area = target.Rect().value_or(QRectF());
  // Half the diagonal is the radius of a circle around the control: 60 by 80 gives 50. Large
  // controls are capped at 200.
  diameter = std::min(Distance(area.bottomLeft(), area.topRight()) / 2, kLargestHole);
  _Center.SetOffset(area.center());
}

void Guide::OnChangeGuid() {
  ++index;
  if (ui::Node* target = TargetOfStep()) {
    MaskGuide(*target);
    return;
  }
  // Only a finished list runs CallBack here. A step whose control is not found hides the guide
  // without it.
  if (index >= Guids.size()) Guarded(CallBack);
  index = 0;
  SetActive(false);
}

ui::Node* Guide::TargetOfStep() const { return index < Guids.size() ? Target(Guids[index]) : nullptr; }

}  // namespace game
