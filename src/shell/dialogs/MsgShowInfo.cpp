/*
 * ShowMsg only queues a text; Update turns one per frame into an item at the front of `msgs`,
 * dropping the oldest when all four slots are taken.
 */
#include "shell/dialogs/MsgShowInfo.h"

#include "base/ConcurrentQueue.h"
#include "shell/GM.h"

namespace game {
namespace {

constexpr size_t kSlots = 4;
constexpr size_t kLongestBacklog = 20;
constexpr float kItemLife = 3;
constexpr float kGap = 10;

ConcurrentQueue<std::string> MsgList;

}  // namespace

void MsgShowInfoItem::Show(std::string msg) {
  text.SetRich(std::move(msg));
  cz_time = kItemLife;
}

float MsgShowInfoItem::PreferredHeight() const {
  return static_cast<float>(Rect().value_or(QRectF()).height());
}

void MsgShowInfoItem::Update(float seconds) {
  cz_time -= seconds;
  // The seconds left serve as the opacity: 0.4 seconds before the end it is 0.4.
  image.SetOpacity(cz_time);
  text.SetOpacity(cz_time);
  // Hidden but not destroyed, because `msgs` still points to it until newer notices push it out.
  if (cz_time <= 0) SetActive(false);
}

void MsgShowInfo::ShowMsg(std::string msg) {
  if (!msg.empty()) MsgList.Push(std::move(msg));
}

void MsgShowInfo::OnEnable() {
  GM::AddListener(Cmd::BuildAct, {this, [](const Msg& reply) { ShowMsg(reply.Message); }});
}

void MsgShowInfo::Start() {
  // A backlog of more than 20 is dropped whole; 20 or fewer are still shown.
  if (MsgList.Size() <= kLongestBacklog) return;
  while (MsgList.TryPop()) {
  }
}

void MsgShowInfo::Update(float) {
  std::optional<std::string> msg = MsgList.TryPop();
  if (!msg) return;
  if (msgs.size() == kSlots) {
    items_.Destroy(*msgs.back());
    msgs.pop_back();
  }
  msgs.push_front(&items_.Add<MsgShowInfoItem>());
  msgs.front()->Show(std::move(*msg));
  LayOut();
}

void MsgShowInfo::LayOut() {
  // With items 40 high, the newest sits at -20 and the next at -70.
  float bottom = 2 * kGap;
  for (MsgShowInfoItem* item : msgs) {
    item->SetOffset({0, -bottom});
    bottom += item->PreferredHeight() + kGap;
  }
}

}  // namespace game
