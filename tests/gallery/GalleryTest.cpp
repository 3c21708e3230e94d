/*
 * Runs one test for each registered gallery entry: it prepares the entry's setting, shows the
 * entry, lets the screen settle, saves a screenshot and only then inspects what is on screen. The
 * entry's name serves as test suffix, printed parameter and screenshot name, so it has to be
 * unique and valid as a test name.
 */
#include <gmock/gmock.h>

#include "base/Failure.h"
#include "gallery/Gallery.h"
#include "shell/panel/UIPanel.h"
#include "support/Inspection.h"

namespace game::test {

static void PrintTo(const GalleryEntry& entry, std::ostream* out) { *out << entry.name; }

namespace {

using testing::IsEmpty;

using Screens = testing::TestWithParam<GalleryEntry>;

TEST_P(Screens, Show) {
  const GalleryEntry& entry = GetParam();
  const std::unique_ptr<UiDriver> driver = Prepare(entry.setting);
  entry.show(*driver);
  driver->Settle();
  driver->SaveScreenshot(entry.name);

  // With no window open there is no top panel, and the whole scene is inspected instead.
  const ui::Node* shown = UIPanel::Top();
  EXPECT_THAT(Defects(shown ? *shown : *GameScene::Current()), IsEmpty());
  EXPECT_THAT(driver->Warnings(), IsEmpty());
  EXPECT_EQ(CaughtFailureCount(), 0);
}

// The list is read when the tests start, after every file has added its entries.
INSTANTIATE_TEST_SUITE_P(Gallery, Screens, testing::ValuesIn(Gallery()),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace

}  // namespace game::test
