#include "shell/guide/EventPermeate.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "shell/guide/MessageCenter.h"

namespace game {

void EventPermeate::Tap() {
  const std::optional<QRectF> area = target ? target->Rect() : std::nullopt;
  if (!area || !area->contains(LastTapPosition()) || !target->AcceptsInput()) {
    Log::Info(Name());
    return;
  }
  // No second tap passes until the guide has moved on and names its next target.
  ui::Node& tapped = *std::exchange(target, nullptr);
  Guarded([&] { tapped.Tap(); });
  MessageCenter::Instance().Brocast(MessageCenter::kGuideTapPassed);
}

}  // namespace game
