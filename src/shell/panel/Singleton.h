#pragma once

namespace game {

/// One T for the whole run, made on first use from whichever thread comes first.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace game
