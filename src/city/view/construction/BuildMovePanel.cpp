/*
 * Lists the buildings whose X is negative, which marks them as stored off the map, and gives each
 * card the same target plot. Three cards share a line, so seven buildings take three lines.
 */
#include "city/view/construction/BuildMovePanel.h"

#include "city/model/Building.h"

namespace game {
namespace {

constexpr float kBaseHeight = 20;
constexpr float kCardHeight = 320;
constexpr int kCardsPerLine = 3;

}  // namespace

void BuildMovePanel::InitShow(int plot) {
  const std::vector<Ref<Building>> stored = Building::Where([](const Building& b) { return b.X < 0; });
  const std::vector<BuildMoveItem*>& cards =
      tool.InitScrollView(static_cast<int>(stored.size()), kBaseHeight, kCardHeight, 0, kCardsPerLine);
  for (size_t i = 0; i < cards.size(); ++i) cards[i]->InitShow(stored[i], plot);
}

}  // namespace game
