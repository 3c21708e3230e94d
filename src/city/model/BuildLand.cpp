/*
 * Finds the own company's lease of a plot, asks for a new or longer one by message, and formats
 * the time left.
 */
#include "city/model/BuildLand.h"

#include <algorithm>

#include "account/model/Company.h"
#include "base/Checked.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {

Ref<BuildLand> BuildLand::GetByX(int idx) {
  return Find([idx](const BuildLand& lease) { return lease.X == idx && lease.Cid == Company::Cid; });
}

void BuildLand::SendAddLand(int x, int day) { GM::SendMsg(Cmd::BuildLandAdd, {.Nums = {x, day}}); }

std::string BuildLand::HTimeStr() const {
  constexpr int kLongestShownOverdue = 3 * kSecondsPerDay;
  // Subtracts as double and then clamps to int, so a far-off end cannot overflow.
  const int left = SaturateToInt(static_cast<double>(Htime) - GT::Seconds());
  return GT::TimeStr1(std::max(left, -kLongestShownOverdue));
}

}  // namespace game
