#pragma once

#include <memory>

#include "platform/Device.h"

namespace game {

/// Shows administrators the id of their phone.
class OaidGetter {
 public:
  static void Register();

  /// Knows the id only after Register.
  static void ShowMsg();

 private:
  static inline std::shared_ptr<platform::DeviceIdComponent> component_;
};

}  // namespace game
