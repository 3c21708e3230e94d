#pragma once

#include "platform/Device.h"

namespace game::platform {

/// A desktop computer: it has a browser, but none of a phone app's components.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::string packageIdentifier);

  bool IsPhone() const override { return false; }
  bool IsDevelopmentRun() const override;
  std::string PackageIdentifier() const override { return packageIdentifier_; }
  void OpenUrl(const std::string& url) override;
  std::shared_ptr<RestartComponent> GetRestartComponent(const std::string& /*requester*/) override {
    return nullptr;
  }
  std::shared_ptr<DeviceIdComponent> CreateDeviceIdComponent() override { return nullptr; }
  void Relaunch() override;

 private:
  std::string packageIdentifier_;
};

}  // namespace game::platform
