#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts that the game's web host serves, read apart from what is done with them.
namespace game {

/// The server list: fields separated by "|", by position.
struct ServerList {
  /// None with fewer than seven fields or a port that is not a whole number.
  static std::optional<ServerList> Read(std::string_view page);

  std::vector<std::string> fields;
  std::string version;
  std::string address;
  int port = 0;
  std::string newestVersion;
  bool showsNotice = false;
  bool stops = false;
};

/// The marquee: "[seconds to the next poll#]notice|notice|…".
struct Marquee {
  static Marquee Read(std::string_view page);

  /// When the page names a time of its own, and only a positive one: the page must not make the client ask
  /// again at once.
  std::optional<float> nextPollSeconds;
  /// Those long enough to be worth showing.
  std::vector<std::string> notices;
};

}  // namespace game
