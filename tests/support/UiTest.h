#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/UiDriver.h"

namespace game::test {

/// Makes a fixture of a driver. A test fails if Qt or QML warned of anything.
template <class Driver>
class Driving : public testing::Test, public Driver {
 protected:
  using Driver::Driver;
  ~Driving() override { EXPECT_THAT(this->Warnings(), testing::IsEmpty()); }
};

/// The real interface over a blank scene, with no server.
class UiTest : public Driving<UiDriver> {
 protected:
  UiTest() { ShowBlankScene(); }
};

}  // namespace game::test
