#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "localserver/Service.h"
#include "localserver/rules/Acts.h"

namespace game::server::test {

inline constexpr int kApples = 2;
inline constexpr int kWater = 3;
inline constexpr int kSeeds = 4;
inline constexpr int kGrocery = 36;
inline constexpr int kFarm = 39;
inline constexpr int kApartments = 51;
inline constexpr char kToken[] = "a-platform-token";
inline constexpr char kPassword[] = "correct horse";

wire::Msg TokenLogin(const std::string& token = kToken);
wire::Msg AccountLogin(const std::string& username, const std::string& password = kPassword);
wire::Msg BuildOrder(const wire::Building& building, bool autoBuy = true);
QByteArray ReadFile(const std::string& path);

/// Talks to the service as a client does. `me` holds only what the replies carried, so the tests also show
/// that they carry enough.
class ServiceTest : public testing::Test {
 protected:
  ServiceTest() { Restart(); }

  void Restart();
  std::string StateFile() const { return folder.filePath("data/state").toStdString(); }

  Msg Send(Cmd cmd, wire::Msg request = {});
  /// Sends what must succeed.
  Msg Do(Cmd cmd, wire::Msg request = {});
  /// The text that the player would see, or "" for a success. Checks that a refusal changes nothing.
  std::string RefusalOf(Cmd cmd, wire::Msg request = {});

  void StartNewCompany();
  void StartDemoCompany();

  /// Builds with automatic buying and waits until it stands. Gives the building's id.
  int Build(int type, int plot);
  /// Waits for the end of the building's act and collects it.
  Msg Finish(int buildingId);

  const wire::Building& BuildingOf(int id) { return Existing(me.buildings.Find(id), "no such building"); }
  const wire::Building& On(int plot) {
    return Existing(me.buildings.FindBy(&wire::Building::X, plot), "empty plot");
  }
  std::int64_t Held(int gid) const;
  std::int64_t Cash() const { return me.company.Money; }

  QTemporaryDir folder;
  int now = 1000 * kDay + 15 * kHour;
  std::optional<Service> service;
  Session session;
  Player me;
};

}  // namespace game::server::test
