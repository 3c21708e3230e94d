#pragma once

class QHttpServer;

namespace game::server {

/// Adds the web host's pages: the server list, the three notice pages and the download page.
void AddWebPages(QHttpServer& web, int gamePort);

}  // namespace game::server
