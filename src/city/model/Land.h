#pragma once

#include <string>

#include "base/Format.h"
#include "city/model/LandCfg.h"

namespace game {

/// What it takes to unlock plot `x`, as a sign on it would say.
struct Land {
  Land(int needLv, int needGold, int plot) : need_lv(needLv), need_gold(needGold), x(plot) {}

  std::string Str() const {
    return need_gold <= 0 ? Format("Lv{0}\r\n解锁", need_lv) : Format("{0}K金币\r\n解锁", need_gold / 1000);
  }

  bool IsOpen(const Ref<Company>& cpy) const { return LandCfg::CheckIsOpen(x, cpy); }

  int need_lv;
  int need_gold;
  int x;
};

}  // namespace game
