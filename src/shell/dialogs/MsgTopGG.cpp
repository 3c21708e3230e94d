/*
 * Scrolls one announcement at a time. Add starts it at once if `isOver` says that nothing is
 * running, and queues it otherwise. The end of each tween calls ShowNext, which starts the next
 * text or hides the marquee.
 */
#include "shell/dialogs/MsgTopGG.h"

#include "base/Strings.h"

namespace game {
namespace {

constexpr size_t kMostWaiting = 20;
constexpr float kWidthPerCharacter = 14;
constexpr float kUnitsPerSecond = 30;
constexpr float kBaseSeconds = 25;

// Where the text's centre starts and ends, before its width is added: from the canvas's centre, and from
// its left edge.
constexpr float kStartRightOfCentre = 680;
constexpr float kEndLeftOfEdge = 150;
constexpr float kHalfCanvas = 540;

}  // namespace

MsgTopGG::MsgTopGG(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  _TopGG = this;
  SetActive(false);
}

void MsgTopGG::Add(std::string topGG) {
  MsgTopGG& marquee = *_TopGG;
  if (marquee.isOver) {
    marquee.Show(std::move(topGG));
  } else if (marquee._GGList.Size() < kMostWaiting) {
    marquee._GGList.Push(std::move(topGG));
  }
}

void MsgTopGG::Show(std::string topGG) {
  // An estimate from the text's length, markup included; it has to be taken before the text is
  // moved away.
  const float width = kWidthPerCharacter * static_cast<float>(Utf16Length(topGG));
  SetActive(true);
  isOver = false;
  text.SetRich(std::move(topGG));
  // Ten characters make a width of 140: the text runs from 750 to -830 in about 29.7 seconds.
  // Longer texts get more time.
  ui::FrameClock::Tween(width / 2 + kStartRightOfCentre, -kHalfCanvas - kEndLeftOfEdge - width,
                        width / kUnitsPerSecond + kBaseSeconds,
                        {this,
                         [this](float x) {
                           text.SetOffset({x, 0});
                         }},
                        {this, &MsgTopGG::ShowNext}, ui::Ease::Linear);
}

void MsgTopGG::ShowNext() {
  if (std::optional<std::string> next = _GGList.TryPop()) {
    Show(std::move(*next));
  } else {
    isOver = true;
    SetActive(false);
  }
}

}  // namespace game
