/*
 * Pins how two pipe-separated server pages are parsed: fields by position, a malformed list
 * refused whole, a marquee page split into poll delay and notices.
 */
#include <gmock/gmock.h>

#include "shell/WebPages.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(ServerListPage, IsReadByPosition) {
  const std::optional<ServerList> list = ServerList::Read("x|1.1.0|10.0.0.2|11574|1.1.13|1|0|later");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->version, "1.1.0");
  EXPECT_EQ(list->address, "10.0.0.2");
  EXPECT_EQ(list->port, 11574);
  EXPECT_EQ(list->newestVersion, "1.1.13");
  EXPECT_TRUE(list->showsNotice);
  EXPECT_FALSE(list->stops);
}

TEST(ServerListPage, WithTooFewFieldsOrNoPortIsNotAList) {
  // Six fields are one too few, and a port must be a number that fits: 99999999999 is beyond a
  // 32-bit int.
  for (const char* page : {"", "0|1.1.0|10.0.0.2|11574|1.1.13|1", "0|1.1.0|10.0.0.2|端口|1.1.13|1|0",
                           "0|1.1.0|10.0.0.2|99999999999|1.1.13|1|0"}) {
    EXPECT_FALSE(ServerList::Read(page)) << page;
  }
}

TEST(MarqueePage, NamesItsNextPollAndItsNotices) {
  // "60#" becomes the delay; the three-character notice and the empty one are dropped. The second
  // "60#" stays, because it stands inside a notice.
  const Marquee marquee = Marquee::Read("60#太短了||第一条公告|第二条 60#公告");
  EXPECT_THAT(marquee.nextPollSeconds, Optional(60.0F));
  EXPECT_THAT(marquee.notices, ElementsAre("第一条公告", "第二条 60#公告"))
      << "only the page's own prefix is taken off";

  EXPECT_FALSE(Marquee::Read("第一条公告").nextPollSeconds);
  EXPECT_THAT(Marquee::Read("#第一条公告").notices, ElementsAre("#第一条公告"));
}

TEST(MarqueePage, CannotMakeTheClientAskAgainAtOnce) {
  // A delay of zero or less is taken off the page but not reported, so no immediate poll can
  // follow from it.
  for (const char* page : {"0#第一条公告", "-300#第一条公告"}) {
    const Marquee marquee = Marquee::Read(page);
    EXPECT_FALSE(marquee.nextPollSeconds) << page;
    EXPECT_THAT(marquee.notices, ElementsAre("第一条公告")) << page;
  }
  EXPECT_THAT(Marquee::Read("7").notices, IsEmpty());
}

}  // namespace
}  // namespace game
