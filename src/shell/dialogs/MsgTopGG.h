#pragma once

#include "base/ConcurrentQueue.h"
#include "shell/panel/BaseMono.h"

namespace game {

/// The marquee: announcements that scroll across the top of the main screen, one after the other.
class MsgTopGG : public BaseMono {
 public:
  MsgTopGG(ui::Node* parent, std::string name);

  /// Shows a markup text at once or queues it; with 20 waiting it is dropped. Throws without a marquee.
  static void Add(std::string topGG);

  ui::Text text{this, "text"};

 private:
  void Show(std::string topGG);
  void ShowNext();

  static inline Weak<MsgTopGG> _TopGG;

  ConcurrentQueue<std::string> _GGList;
  bool isOver = true;
};

}  // namespace game
