#pragma once

#include <string>

#include "localserver/rules/Turn.h"

// What all buildings have in common.
namespace game::server {

/// `Building::Act`.
enum class Act {
  Idle = 0,
  Building = 1,
  Making = 3,
  Searching = 4,
  Serving = 5,
  Selling = 6,
  Paid = 7,
  Letting = 8,
  Port = 9
};

/// `Study::Pexp` counts the value of what was made; this much is a point of proficiency.
inline constexpr int kExperiencePerPoint = 1440;

inline Act ActOf(const wire::Building& building) { return static_cast<Act>(building.Act); }

/// The `Employees::Job` of a building's manager.
inline int ManagerJob(const wire::Building& building) { return 10000 + building.Id; }

std::string NameOf(const wire::Building& building);

/// The company's first building of a kind, or null.
wire::Building* FindKind(const Turn& turn, Kind kind);

/// The building's extension record, made when it has none.
wire::BuildExtend& ExtensionOf(const Turn& turn, const wire::Building& building);

/// Starts an act of `seconds`, whose results can be collected every `cycle` seconds.
void Begin(const Turn& turn, wire::Building& building, Act act, int seconds, float cycle = 0);
void MakeIdle(wire::Building& building);

inline bool HasEnded(const Turn& turn, const wire::Building& building) {
  return turn.now >= building.Overtime;
}

/// The seconds that the act has run since it was last collected.
int UncollectedSeconds(const Turn& turn, const wire::Building& building);

/// The share of a production order's inputs and wages that falls on `units`.
double CostOfUnits(const wire::Building& building, std::int64_t units);

/// Whether the company has the plot by its level or by purchase.
bool OwnsPlot(const wire::Company& company, int plot);

/// Whether it owns the plot or holds a running lease.
bool IsPlotOpen(const Turn& turn, int plot);

inline constexpr int kFirstGoldPlot = 14;
inline constexpr int kFirstCashPlot = 25;

}  // namespace game::server
