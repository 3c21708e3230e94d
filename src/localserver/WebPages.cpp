/*
 * Registers the web pages on the server it is given. The texts are built once, during the call,
 * and each route keeps its own copy, so an edited page file shows only after a restart. The game
 * port must already be the final one, because the server list contains it.
 */
#include "localserver/WebPages.h"

#include <QHttpServer>

#include "base/Format.h"
#include "base/Strings.h"
#include "localserver/world/Sheet.h"
#include "localserver/world/World.h"

namespace game::server {

void AddWebPages(QHttpServer& web, int gamePort) {
  const auto add = [&web](const char* path, const std::string& text,
                          const char* type = "text/plain; charset=utf-8") {
    web.route(path,
              [type, body = QByteArray::fromStdString(text)] { return QHttpServerResponse(type, body); });
  };
  // Name, protocol, address, port, newest version, notice flag and stop flag. The client trims nothing.
  add("/list_test.php",
      Format("本地服务器|{0}|127.0.0.1|{1}|{2}|0|0", kProtocolVersion, gamePort, DAWNPORT_VERSION));
  add("/gg.php", ReadWorldText("pages/notice.txt"));
  add("/gg_stop.php", ReadWorldText("pages/stop.txt"));
  add("/gg_top.php", ReplaceAll(ReadWorldText("pages/marquee.txt"), "\n", "|"));
  add("/", ReadWorldText("pages/home.html"), "text/html; charset=utf-8");
}

}  // namespace game::server
