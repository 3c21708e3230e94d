#pragma once

/// The device's clocks. Tests stop them and move them by hand. Safe on any thread.
namespace game::WallClock {

/// The device's local time, in seconds since the game's epoch, 2024-01-01 00:00.
double Seconds();

/// Seconds on a clock that nobody can set back; only differences mean something.
double SteadySeconds();

/// Stops both clocks, the local time at `seconds`.
void Freeze(double seconds);

/// Moves both clocks on, whether they run or stand.
void Advance(double seconds);

}  // namespace game::WallClock
