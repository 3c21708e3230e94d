#pragma once

#include "support/UiDriver.h"

namespace game {
class CityView;
}

// Playing the city map of the current scene.
namespace game::test {

/// Throws when no map is on show.
CityView& TheCity();

/// The point of the canvas at which a player would tap the plot, wherever the camera is now.
QPointF PlotPoint(int plot);

/// Drags the map until the plot is as near the middle of the screen as the camera goes. No window may be
/// open.
void ShowPlot(UiDriver& driver, int plot);

/// Brings the plot into view, taps it, and lets the window that opens settle.
void TapPlot(UiDriver& driver, int plot);

}  // namespace game::test
