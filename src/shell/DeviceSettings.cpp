/*
 * Keeps each switch, day marker and volume under its own key in the platform's settings. Nothing
 * is cached here, so every call reads or writes the store directly.
 */
#include "shell/DeviceSettings.h"

#include "platform/Platform.h"
#include "shell/GT.h"

namespace game {
namespace {

using platform::Settings;

// These keys name values already stored on devices; after renaming one, the old value is no longer
// found.
constexpr const char* kRenameBox = "Vorn.Build.Rename";
constexpr const char* kWarningIcons = "Vorn.Build.Warning";
constexpr const char* kMapInput = "MAP.KD.007";
constexpr const char* kAdministrator = "Vorn.Login.Self.vip";
constexpr const char* kNoticeDeclinedDay = "Vorn.DayFirstGG";
constexpr const char* kNoticeRewardDay = "Vorn.GG.Reward";
constexpr const char* kEffectsVolume = "SoundsValue";
constexpr const char* kMusicVolume = "SoundsValueBG";

constexpr int kMapInputOn = 99;
constexpr int kAdministratorOn = 7;

}  // namespace

// The default of 1 leaves the box shown until someone turns it off.
bool DeviceSettings::建筑改名框() { return Settings().GetInt(kRenameBox, 1) == 1; }
void DeviceSettings::Set建筑改名框(bool on) { Settings().Set(kRenameBox, on ? 1 : 0); }

bool DeviceSettings::建筑提示图标() { return Settings().GetInt(kWarningIcons) == 1; }
void DeviceSettings::Set建筑提示图标(bool on) { Settings().Set(kWarningIcons, on ? 1 : 0); }

// Any value above 1 counts as on, so a stored 1 is off; the setter writes only 99 or 0.
bool DeviceSettings::MapKdKey() { return Settings().GetInt(kMapInput) > 1; }
void DeviceSettings::SetMapKdKey(bool on) { Settings().Set(kMapInput, on ? kMapInputOn : 0); }

bool DeviceSettings::IsGm() { return Settings().GetInt(kAdministrator) == kAdministratorOn; }
void DeviceSettings::SetIsGm(bool on) { Settings().Set(kAdministrator, on ? kAdministratorOn : 0); }

bool DeviceSettings::可以自动弹出公告() { return Settings().GetInt(kNoticeDeclinedDay) != GT::Days(); }
// The argument is ignored: even true stores today's number. Set on day 100, the getter gives false
// for the rest of that day and true on day 101.
void DeviceSettings::Set可以自动弹出公告(bool) { Settings().Set(kNoticeDeclinedDay, GT::Days()); }

bool DeviceSettings::可以领取公告奖励() { return Settings().GetInt(kNoticeRewardDay) != GT::Days(); }
void DeviceSettings::Set可以领取公告奖励(bool) { Settings().Set(kNoticeRewardDay, GT::Days()); }

float DeviceSettings::SoundsValue() { return Settings().GetFloat(kEffectsVolume, 1); }
void DeviceSettings::SetSoundsValue(float volume) { Settings().Set(kEffectsVolume, volume); }

// Unset, the music plays at half volume and the effects at full. Neither setter limits the range.
float DeviceSettings::SoundsValueBG() { return Settings().GetFloat(kMusicVolume, 0.5F); }
void DeviceSettings::SetSoundsValueBG(float volume) { Settings().Set(kMusicVolume, volume); }

}  // namespace game
