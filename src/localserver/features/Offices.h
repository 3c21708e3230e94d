#pragma once

#include <string>
#include <vector>

#include "localserver/rules/Turn.h"

// The buildings that handle no goods: apartments, the port office and the five centres.
namespace game::server {

void StartLetting(const Turn& turn, wire::Building& apartments);
std::string CollectRent(const Turn& turn, wire::Building& apartments);

/// Pays a day's wages and runs the office for that long.
void OpenPort(const Turn& turn, wire::Building& office);

/// Begins or extends a centre's paid period.
void RenewCentre(const Turn& turn, wire::Building& centre, int days);

/// Ends the period and gives back half the gold for what is left of it.
void CancelCentre(const Turn& turn, wire::Building& centre);

/// Keeps the storage centre's lines. It is the client that acts on them.
void SetSupplyLines(const Turn& turn, const wire::Building& centre, const std::vector<std::string>& lines);

}  // namespace game::server
