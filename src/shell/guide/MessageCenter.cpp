/*
 * Holds callbacks in lists by number.
 */
#include "shell/guide/MessageCenter.h"

namespace game {

void MessageCenter::AddListerner(int id, Action<const Arguments&> action) {
  auto& listeners = dic[id];
  std::erase_if(listeners, [](const auto& listener) { return !listener; });
  listeners.push_back(std::move(action));
}

void MessageCenter::Brocast(int id, const Arguments& vs) {
  // The loop runs over a copy, so a listener added during a broadcast first runs at the next one.
  for (const auto& listener : std::vector(dic[id])) listener(vs);
}

}  // namespace game
