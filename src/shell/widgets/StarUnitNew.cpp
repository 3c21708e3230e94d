/*
 * Colours a fixed row of stars by quality; the constructor makes the items first, then paints them
 * all unlit.
 */
#include "shell/widgets/StarUnitNew.h"

#include <array>

namespace game {
namespace {

constexpr int kStars = 5;
constexpr Color kUnlit = Color::Rgb(0x000000, 0.35F);
constexpr std::array kTiers{Color::Rgb(0xFFFF00), Color::Rgb(0xFF0000), Color::Rgb(0xFF00FF),
                            Color::Rgb(0x0000FF)};

Color ColorOfStar(int position, int quality) {
  if (position >= quality) return kUnlit;
  // Quality 7 gives places 0 and 1 tier 1 and places 2 to 4 tier 0. Qualities beyond the last tier
  // keep its colour.
  const auto tier = static_cast<size_t>((quality - position - 1) / kStars);
  return kTiers.at(std::min(tier, kTiers.size() - 1));
}

}  // namespace

StarUnitNew::StarUnitNew(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  imgs.InitS(kStars);
  _InitShow(0);
}

void StarUnitNew::_InitShow(int star) {
  for (int k = 0; ui::Group * image : imgs.Rows()) image->SetColor(ColorOfStar(k++, star));
}

}  // namespace game
