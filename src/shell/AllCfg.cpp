/*
 * Chooses the server address and derives the web pages' addresses from one host.
 */
#include "shell/AllCfg.h"

#include "platform/Platform.h"
#include "shell/GM.h"

namespace game {

std::string AllCfg::IP() {
  // Without a live manager IsLocalhost is false, so CfgIp applies.
  return GM::IsLocalhost() && !platform::ThisDevice().IsPhone() ? "127.0.0.1" : CfgIp;
}

void AllCfg::SetWebHost(std::string_view host) {
  const std::string root = std::string(host) + (host.ends_with('/') ? "" : "/");
  ApkDownLoadPage = root;
  ApkWebList = root + "list_test.php";
  WebUrlGG = root + "gg.php";
  WebUrlGG_Stop = root + "gg_stop.php";
  WebUrlGG_Top = root + "gg_top.php";
}

}  // namespace game
