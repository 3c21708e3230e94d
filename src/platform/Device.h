#pragma once

#include <memory>
#include <string>

namespace game::platform {

/// The part of a phone app that can start the app afresh.
class RestartComponent {
 public:
  virtual ~RestartComponent() = default;
  virtual void Restart() = 0;
};

/// The part of a phone app that knows the device's id.
class DeviceIdComponent {
 public:
  virtual ~DeviceIdComponent() = default;
  virtual void Register() = 0;
  virtual std::string AndroidId() const = 0;
};

/// Facts about the device, and what the game asks of its operating system.
class Device {
 public:
  virtual ~Device() = default;

  virtual bool IsPhone() const = 0;
  /// True for a developer's own run, as opposed to a build made for players.
  virtual bool IsDevelopmentRun() const = 0;
  virtual std::string PackageIdentifier() const = 0;

  /// Shows a page in the browser. Anything but a web address (`IsWebAddress`) is refused.
  virtual void OpenUrl(const std::string& url) = 0;

  /// Null where the app has no such component.
  virtual std::shared_ptr<RestartComponent> GetRestartComponent(const std::string& requester) = 0;
  virtual std::shared_ptr<DeviceIdComponent> CreateDeviceIdComponent() = 0;

  /// Ends this run: a phone launches the app again, any other device just quits.
  virtual void Relaunch() = 0;
};

}  // namespace game::platform
