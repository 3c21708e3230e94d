/*
 * Keeps the plot in the static idx and returns the panel for chaining.
 */
#include "city/view/land/BuildLandPanel.h"

namespace game {

BuildLandPanel& BuildLandPanel::InitShow(int plot) {
  idx = plot;
  return *this;
}

}  // namespace game
