#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/UiDriver.h"

namespace game::test {

/// Makes a fixture of a driver. The driver fails the test if Qt or QML warned of anything, up to its end.
template <class Driver>
class Driving : public testing::Test, public Driver {
 protected:
  using Driver::Driver;
};

/// The real interface over a blank scene, with no server.
class UiTest : public Driving<UiDriver> {
 protected:
  UiTest() { ShowBlankScene(); }
};

}  // namespace game::test
