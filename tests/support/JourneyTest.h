#pragma once

#include "support/Journey.h"
#include "support/UiTest.h"

namespace game::test {

/// The game is not yet started.
using JourneyTest = Driving<Journey>;

/// In the main scene, with a company that has just been founded.
class NewCompanyTest : public JourneyTest {
 protected:
  NewCompanyTest() { StartAsNewCompany(); }
};

/// In the main scene, with the established company.
class EstablishedTest : public JourneyTest {
 protected:
  EstablishedTest() { StartAsEstablished(); }
};

}  // namespace game::test
