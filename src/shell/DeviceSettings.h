#pragma once

namespace game {

/// The switches and markers that are kept on the device. The settings page, SysSetMB, derives from this; the
/// rest of the game reads them here without knowing the page.
struct DeviceSettings {
  /// Whether a building's overview shows its rename box.
  static bool 建筑改名框();
  static void Set建筑改名框(bool on);

  /// Whether the map warns of buildings that lack a manager.
  static bool 建筑提示图标();
  static void Set建筑提示图标(bool on);

  /// Whether the map goes on taking drags while a window is open.
  static bool MapKdKey();
  static void SetMapKdKey(bool on);

  /// An administrator has played on this device. That shows more, but grants nothing.
  static bool IsGm();
  static void SetIsGm(bool on);

  // Each of these holds until it is set, whatever to, and again from the next day on.
  static bool 可以自动弹出公告();
  static void Set可以自动弹出公告(bool);
  static bool 可以领取公告奖励();
  static void Set可以领取公告奖励(bool);

  // The volumes of the effects and the music, from 0 to 1.
  static float SoundsValue();
  static void SetSoundsValue(float volume);
  static float SoundsValueBG();
  static void SetSoundsValueBG(float volume);
};

}  // namespace game
