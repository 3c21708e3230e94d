#pragma once

#include <any>
#include <map>
#include <vector>

#include "base/Action.h"
#include "shell/panel/Singleton.h"

namespace game {

/// A table of broadcasts by number.
class MessageCenter : public Singleton<MessageCenter> {
 public:
  using Arguments = std::vector<std::any>;

  /// A tap was passed through to the guide's target.
  static constexpr int kGuideTapPassed = 1;

  /// Listeners of one id all run, the oldest first.
  void AddListerner(int id, Action<const Arguments&> action);
  void Brocast(int id, const Arguments& vs = {});

 private:
  std::map<int, std::vector<Action<const Arguments&>>> dic;
};

}  // namespace game
