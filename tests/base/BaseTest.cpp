/*
 * Pins down the edge cases of the basic helpers: callbacks bound to an owner, checked number
 * conversions, stable sorting, number formats, parallel loops and text parsing. Many cases sit
 * right at a limit, with one value that still fits and a neighbour that does not. The helpers
 * report such a neighbour in different ways, by a Failure, by a clamped value or by an empty
 * result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "base/Action.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/SideBySide.h"
#include "base/Strings.h"
#include "support/core/LogCapture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Counter : Owner {
  void Add(int amount) { *total += amount; }
  // Points to a variable of the test, so the sum can still be read after the counter is gone.
  int* total = nullptr;
};

TEST(Action, IsDroppedWithItsOwner) {
  int total = 0;
  auto counter = std::make_unique<Counter>();
  counter->total = &total;
  const Action<int> add{counter.get(), &Counter::Add};
  EXPECT_EQ(add.ClassKey(), "Counter");
  add(2);
  counter.reset();
  // The owner no longer exists, so the call does nothing; the total stays at 2 and the action
  // tests as empty.
  add(3);
  EXPECT_FALSE(add);
  EXPECT_EQ(total, 2);
}

TEST(Action, MayReplaceItselfWhileItRuns) {
  std::string seen;
  Action<> action;
  // The closure clears the action that holds it and then reads its own capture, so the action must
  // keep the closure alive until the call ends. At 100 characters the string lies on the heap, not
  // inside the string object.
  action = {kStatic, [&, kept = std::string(100, 'x')] {
              action = nullptr;
              seen = kept;
            }};
  action();
  EXPECT_EQ(seen.size(), 100U);
}

TEST(Guarded, LogsTheUseOfANullRef) {
  const test::LogCapture log;
  EXPECT_FALSE(Guarded([] { Ref<Counter>()->Add(1); }));
  EXPECT_TRUE(log.Has("null Counter"));
}

TEST(Checked, RefusesWhatCannotBeRepresented) {
  // The fraction is cut off towards zero before the range counts, which leaves the smallest int
  // and no overflow.
  EXPECT_EQ(ToInt(-2147483648.9), std::numeric_limits<int>::min());
  for (const double bad : {2147483648.0, -2147483649.0, kNaN}) EXPECT_THROW(ToInt(bad), Failure);
  EXPECT_THROW(ToLong(9223372036854775808.0), Failure);
  EXPECT_THROW(Divide(1, 0), Failure);
  // The quotient would be 2147483648, one more than an int can hold.
  EXPECT_THROW(Divide(std::numeric_limits<int>::min(), -1), Failure);
  EXPECT_EQ(SaturateToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(SaturateToInt(kNaN), 0);
}

TEST(Checked, SortsKeepTiesInOrderAndSurviveNaN) {
  // NaN is placed below every number: first when sorting up, last when sorting down. A plain
  // comparison would give the sort no consistent order.
  const std::vector<double> keys{2, kNaN, 1, 2, kNaN};
  const auto key = [&](int index) { return keys[index]; };
  std::vector<int> up{0, 1, 2, 3, 4};
  std::vector<int> down = up;
  SortBy(up, key);
  SortByDescending(down, key);
  EXPECT_THAT(up, ElementsAre(1, 4, 2, 0, 3));
  // Not the reverse of the upward result: 0 stays before 3 and 1 before 4, as ties keep their
  // order in both directions.
  EXPECT_THAT(down, ElementsAre(0, 3, 2, 1, 4));
}

TEST(Format, WritesTheOneCulture) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A negative number that rounds
  // to zero loses its sign.
  const std::pair<std::string, const char*> cases[] = {
      {FormatNumber(1234567.5, 2), "1,234,567.50"},
      {FormatNumber(-123, 0), "-123"},
      {FormatNumber(2.5, 0), "2"},
      {FormatNumber(3.5, 0), "4"},
      {FormatNumber(-0.001, 2), "0.00"},
      {FormatCurrency(-1234.5, 2), "-¥1,234.50"},
      {FormatPercent(0.125, 2), "12.50%"},
      {FormatShort(12.3F), "12.3"},
      {FormatShort(5.0F), "5"},
      {FormatShort(-0.0), "0"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(SideBySide, RunsEveryIndexOnceAndThrowsTheFirstFailureAfterAll) {
  // Atomic, because up to four workers count at the same time.
  std::vector<std::atomic<int>> runs(40);
  EXPECT_THROW(SideBySide(runs.size(), 4,
                          [&](std::size_t i) {
                            ++runs[i];
                            // Two failures among forty indexes must not keep the others from
                            // running, those after 7 included.
                            if (i == 7 || i == 30) throw std::runtime_error(std::to_string(i));
                          }),
               std::runtime_error);
  for (const std::atomic<int>& ran : runs) EXPECT_EQ(ran, 1);
  try {
    // Every index fails here, with more workers than indexes. Index 0 must win even if another one
    // failed earlier in time.
    SideBySide(3, 8, [](std::size_t i) { throw std::runtime_error(std::to_string(i)); });
    ADD_FAILURE() << "nothing was thrown";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "0") << "the failure of the lowest index";
  }
  SideBySide(0, 4, [](std::size_t) { FAIL() << "no index to run"; });
}

TEST(Strings, ParsesOnlyWholeTexts) {
  // Blanks around the number are dropped, the wide U+3000 among them.
  EXPECT_EQ(TryParseInt(" +12\u3000"), 12);
  EXPECT_EQ(TryParseFloat("1,200.5"), 1200.5F);
  for (const char* bad : {"", "12a", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  for (const char* bad : {"", "nan", "inf", "1e99", "1.2.3"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
}

TEST(Strings, SplitsAndCounts) {
  EXPECT_THAT(Split("|a||", "|"), ElementsAre("", "a", "", ""));
  // One unit each for the letter and the character, two for the emoji, which is a surrogate pair.
  EXPECT_EQ(Utf16Length("a港🦊"), 4);
}

}  // namespace
}  // namespace game
