#pragma once

#include <deque>

#include "shell/panel/BaseMono.h"

namespace game {

/// One notice of the toast stack. It fades in the last of its three seconds.
class MsgShowInfoItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void Show(std::string msg);

  /// As the template lays the text out now.
  float PreferredHeight() const;

  ui::Group image{this, "image"};
  ui::Text text{this, "text"};

 protected:
  void Update(float seconds) override;

 private:
  float cz_time = 4;
};

/// The toast stack: the last four notices, the newest lowest, one more per frame.
class MsgShowInfo : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// Queues a markup text, from any thread. An empty one is ignored.
  static void ShowMsg(std::string msg);

  /// Newest first.
  const std::deque<MsgShowInfoItem*>& Items() const { return msgs; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update(float seconds) override;

 private:
  void LayOut();

  ui::Layer items_{this, "items"};
  std::deque<MsgShowInfoItem*> msgs;
};

}  // namespace game
