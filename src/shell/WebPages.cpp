/*
 * Splits the web host's two text pages into plain values. A malformed server list yields nothing,
 * whereas a marquee page yields a result in any case, if need be without notices.
 */
#include "shell/WebPages.h"

#include "base/Strings.h"

namespace game {
namespace {

enum ListField {
  kUnused,
  kVersion,
  kAddress,
  kPort,
  kNewestVersion,
  kNoticeFlag,
  kStopFlag,
  kListFieldCount
};

constexpr int kShortestNotice = 4;

}  // namespace

std::optional<ServerList> ServerList::Read(std::string_view page) {
  ServerList list{.fields = Split(page, "|")};
  const std::vector<std::string>& fields = list.fields;
  // Must come before the indexing below. Extra fields are accepted and stay readable through
  // `fields`.
  if (fields.size() < kListFieldCount) return std::nullopt;
  const std::optional<int> port = TryParseInt(fields[kPort]);
  if (!port) return std::nullopt;
  list.version = fields[kVersion];
  list.address = fields[kAddress];
  list.port = *port;
  list.newestVersion = fields[kNewestVersion];
  list.showsNotice = fields[kNoticeFlag] == "1";
  list.stops = fields[kStopFlag] == "1";
  return list;
}

Marquee Marquee::Read(std::string_view page) {
  Marquee marquee;
  if (const std::size_t mark = page.find('#'); mark != std::string_view::npos) {
    // The prefix goes only if it is a whole number: "60#Hello" gives 60 seconds and "Hello", while
    // "Sale #1" stays whole. "0#Hello" loses its prefix but sets no time.
    if (const std::optional<int> seconds = TryParseInt(page.substr(0, mark))) {
      if (*seconds > 0) marquee.nextPollSeconds = static_cast<float>(*seconds);
      page.remove_prefix(mark + 1);
    }
  }
  for (std::string& notice : Split(page, "|")) {
    if (Utf16Length(notice) >= kShortestNotice) marquee.notices.push_back(std::move(notice));
  }
  return marquee;
}

}  // namespace game
