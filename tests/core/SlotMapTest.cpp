/*
 * Checks what SlotMap::Refill keeps, drops and orders, both when it succeeds and when filling a
 * value throws. MapOf builds the starting map, Refill merges entries into it, and Contents reads
 * the result back through Keys and Find. Each value carries its own history, so "a>x" proves that
 * an old value was reused and "x" that a new one was made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/SlotMap.h"

namespace game {
namespace {

using testing::ElementsAreArray;

using Map = SlotMap<int, std::string>;
using Entries = std::vector<std::pair<int, std::string>>;

/// A map with the values `values` under the keys 1, 2, 3... in turn, less those in `removed`.
Map MapOf(const std::vector<std::string>& values, const std::vector<int>& removed = {}) {
  Map map;
  int key = 0;
  // Keys start at 1, which leaves 0 free to mean "no failing key" in Refill.
  for (const std::string& value : values) map[++key] = value;
  for (const int gone : removed) map.Remove(gone);
  return map;
}

/// Refills `map` so that a value shows what it was given to fill: "old>new", or "new" for a new key.
void Refill(Map& map, const Entries& entries, int failingKey = 0) {
  map.Refill(
      entries, [](const auto& entry) { return entry.first; },
      [failingKey](std::string& value, const auto& entry) {
        // Throws before the value is touched, as a filler that fails halfway through the entries
        // would.
        if (entry.first == failingKey) throw std::runtime_error("no room");
        // An empty value counts as new, so the texts given to MapOf must not be empty.
        value = value.empty() ? entry.second : value + ">" + entry.second;
      });
}

/// The map's keys and values in its order, each as "key=value", looked up by key.
std::vector<std::string> Contents(const Map& map) {
  std::vector<std::string> contents;
  for (const int key : map.Keys()) {
    const std::string* value = map.Find(key);
    // "missing" would show a key that is listed but cannot be found.
    contents.push_back(std::to_string(key) + "=" + (value ? *value : "missing"));
  }
  return contents;
}

TEST(SlotMapTest, ARefillKeepsTheValuesOfItsKeysInTheOrderOfItsEntries) {
  // In "changed after the first entries", 1 and 2 match the old order, 5 is new and comes third, 3
  // still finds its "c", the second 1 adds to "a>x" without a second place, and 4, in no entry,
  // goes.
  const struct {
    const char* what;
    Map map;
    Entries entries;
    std::vector<std::string> contents;
    std::vector<int> gone;
  } cases[] = {
      {"in the same order",
       MapOf({"a", "b", "c"}),
       {{1, "x"}, {2, "y"}, {3, "z"}},
       {"1=a>x", "2=b>y", "3=c>z"},
       {}},
      {"changed after the first entries",
       MapOf({"a", "b", "c", "d"}),
       {{1, "x"}, {2, "y"}, {5, "v"}, {3, "z"}, {1, "w"}},
       {"1=a>x>w", "2=b>y", "5=v", "3=c>z"},
       {4}},
      {"fewer", MapOf({"a", "b", "c"}), {{1, "x"}, {2, "y"}}, {"1=a>x", "2=b>y"}, {3}},
      {"more", MapOf({"a", "b"}), {{1, "x"}, {2, "y"}, {3, "z"}}, {"1=a>x", "2=b>y", "3=z"}, {}},
      {"over a removed key",
       MapOf({"a", "b", "c"}, {2}),
       {{1, "x"}, {2, "y"}, {3, "z"}},
       {"1=a>x", "2=y", "3=c>z"},
       {}},
      {"in another order",
       MapOf({"a", "b", "c"}),
       {{3, "z"}, {2, "y"}, {4, "v"}},
       {"3=c>z", "2=b>y", "4=v"},
       {1}},
      {"with one key twice", MapOf({"a", "b"}), {{2, "y"}, {2, "w"}}, {"2=b>y>w"}, {1}},
      {"with nothing", MapOf({"a", "b"}), {}, {}, {1, 2}},
      {"into an empty map", Map(), {{1, "x"}}, {"1=x"}, {}},
  };
  // Copies each case, since the refill changes the map and the cases are const.
  for (auto [what, map, entries, contents, gone] : cases) {
    SCOPED_TRACE(what);
    Refill(map, entries);
    EXPECT_THAT(Contents(map), ElementsAreArray(contents));
    EXPECT_EQ(map.size(), contents.size());
    for (const int key : gone) EXPECT_FALSE(map.Contains(key)) << key;

    // No case uses 9, so this adds a key.
    map[9] = "n";
    EXPECT_EQ(map.Keys().back(), 9) << "a new key comes last, as no place is free after a refill";
  }
}

TEST(SlotMapTest, ARefillThatFailsLeavesWhatItRefilledAsIfTheMapHadBeenClearedFirst) {
  // With key 2 failing, 1 is already refilled and stays; 2 goes, and so does 3, which was never
  // reached, although both were in the map before.
  const struct {
    const char* what;
    Entries entries;
    int failingKey;
    std::vector<std::string> contents;
  } cases[] = {
      {"among the entries in their old places", {{1, "x"}, {2, "y"}, {3, "z"}}, 2, {"1=a>x"}},
      {"after the order has changed", {{1, "x"}, {4, "v"}, {3, "z"}, {2, "y"}}, 3, {"1=a>x", "4=v"}},
      {"at the first entry", {{3, "z"}, {1, "x"}}, 3, {}},
  };
  for (const auto& [what, entries, failingKey, contents] : cases) {
    SCOPED_TRACE(what);
    Map map = MapOf({"a", "b", "c"});
    EXPECT_THROW(Refill(map, entries, failingKey), std::runtime_error);
    EXPECT_THAT(Contents(map), ElementsAreArray(contents));
    EXPECT_EQ(map.size(), contents.size());
    // No case gets as far as refilling 2 or 3 successfully, so neither may be left with its old
    // value.
    for (const int key : {2, 3}) EXPECT_FALSE(map.Contains(key)) << key;

    // The map must still be usable after the failure. 3 starts afresh as "z", not "c>z", while 1
    // goes on from "a>x" unless the first entry failed and left nothing.
    Refill(map, {{3, "z"}, {1, "w"}});
    EXPECT_THAT(Contents(map), ElementsAreArray({"3=z", contents.empty() ? "1=w" : "1=a>x>w"}));
  }
}

}  // namespace
}  // namespace game
