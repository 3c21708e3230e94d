/*
 * Lets a random player act in the established company's game and expects its list of findings to
 * stay empty. One short test plays a small fixed plan, and another plants differences between
 * client and server and expects them to be found. The long run takes its plan from the environment
 * and prints its progress. Each play returns one record of figures, from which both the printed
 * report and the checks are made.
 */
#include <gmock/gmock.h>

#include <QtGlobal>

#include <cstdlib>
#include <iostream>

#include "account/model/Company.h"
#include "base/Format.h"
#include "city/model/Building.h"
#include "support/JourneyTest.h"
#include "support/RandomPlayer.h"

namespace game::test {
namespace {

std::string Summary(const RandomPlayer::Figures& figures) {
  // The placeholders go by index, and the last two are swapped: {9} is the count of windows and
  // {8} that of findings. A new argument in the middle shifts the numbers after it.
  return Format(
      "taps {0}, plot taps {1}, drags {2}, texts {3}, waits {4}, cuts {5}, restarts {6}, "
      "comparisons {7}, kinds of window {9}, findings {8}",
      figures.taps, figures.plotTaps, figures.drags, figures.texts, figures.waits, figures.cuts,
      figures.restarts, figures.comparisons, figures.findings.size(), figures.windows.size());
}

void Report(const RandomPlayer::Figures& figures) {
  std::cout << Summary(figures) << "\nwindows:";
  for (const std::string& window : figures.windows) std::cout << " " << window;
  std::cout << "\n";
  for (const std::string& finding : figures.findings) std::cout << "  " << finding << "\n";
}

class RandomPlay : public EstablishedTest {};

TEST_F(RandomPlay, BreaksNothingAndLosesNothingThroughCutsAndRestarts) {
  const RandomPlayer::Figures figures = RandomPlayer(*this).Play({.actions = 300, .cuts = 4, .restarts = 1});
  Report(figures);
  EXPECT_THAT(figures.findings, testing::IsEmpty());
  EXPECT_EQ(figures.cuts, 4);
  EXPECT_EQ(figures.restarts, 1);
  EXPECT_GE(figures.comparisons, 2);
  // The lower bounds keep a player that hardly did anything from passing with an empty list of
  // findings.
  EXPECT_GT(figures.taps, 100);
  EXPECT_GT(figures.texts + figures.drags + figures.plotTaps, 30);
  EXPECT_GE(figures.windows.size(), 5);
}

TEST_F(RandomPlay, NotesAClientWhoseMoneyOrBuildingsAreNotTheServers) {
  // Only the client's cached records are changed, so the server still holds the old values. This
  // shows that the comparisons can fail, even over a difference of 1.
  Company::Self()->Money += 1;
  Building::GetAll().front()->X += 100;
  const RandomPlayer::Figures figures = RandomPlayer(*this).Play({.actions = 1, .cuts = 0, .restarts = 1});
  EXPECT_THAT(figures.findings, testing::Contains(testing::HasSubstr("the client's money is")));
  EXPECT_THAT(figures.findings, testing::Contains(testing::HasSubstr("the client holds the buildings")));
}

/// The long run of scripts/random-player, with the plan in RANDOM_PLAYER_ACTIONS, _CUTS, _RESTARTS and _SEED.
/// On a display it is drawn with OpenGL, in whatever render loop Qt is given, as the game is.
class RandomPlayerProcess : public JourneyTest {
 protected:
  RandomPlayerProcess()
      : JourneyTest(qEnvironmentVariableIsSet("DAWNPORT_TEST_DISPLAY") ? Graphics::OpenGL
                                                                       : Graphics::Software) {
    StartAsEstablished();
  }
};

// A value that does not begin with a number counts as 0, not as the default:
// RANDOM_PLAYER_CUTS=abc plans no cuts instead of 200.
int Setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

TEST_F(RandomPlayerProcess, PlaysThePlanOfTheEnvironment) {
  const RandomPlayer::Plan plan{.actions = Setting("RANDOM_PLAYER_ACTIONS", 50'000),
                                .cuts = Setting("RANDOM_PLAYER_CUTS", 200),
                                .restarts = Setting("RANDOM_PLAYER_RESTARTS", 20),
                                .seed = static_cast<std::uint64_t>(Setting("RANDOM_PLAYER_SEED", 1)),
                                .onProgress = [](int action, const RandomPlayer::Figures& figures) {
                                  // std::endl flushes, so the progress can be read while the run
                                  // goes on.
                                  std::cout << "after " << action << " actions: " << Summary(figures)
                                            << std::endl;
                                }};
  const RandomPlayer::Figures figures = RandomPlayer(*this).Play(plan);
  Report(figures);
  EXPECT_THAT(figures.findings, testing::IsEmpty());
}

}  // namespace
}  // namespace game::test
