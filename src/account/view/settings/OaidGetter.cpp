/*
 * Creates the device id component on a phone and shows the Android id through it. Both methods
 * share the static component; while it is null, ShowMsg gives the same notice as Register does off
 * a phone.
 */
#include "account/view/settings/OaidGetter.h"

#include "base/Strings.h"
#include "platform/Platform.h"
#include "shell/GM.h"

namespace game {
namespace {

constexpr char kNoPhone[] = "这不是安卓?";

}  // namespace

void OaidGetter::Register() {
  if (!platform::ThisDevice().IsPhone()) return GM::ShowMsgInfo(kNoPhone);
  component_ = platform::ThisDevice().CreateDeviceIdComponent();
  if (component_) component_->Register();
}

void OaidGetter::ShowMsg() {
  if (!component_) return GM::ShowMsgInfo(kNoPhone);
  GM::ShowMsgBox("AndroidID:" + EscapeMarkup(component_->AndroidId()));
}

}  // namespace game
