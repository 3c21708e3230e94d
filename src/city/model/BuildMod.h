#pragma once

namespace game {

/// The kinds of building. A centre (11 to 15) acts for the whole company while its paid period runs.
enum class BuildMod {
  生产 = 0,
  零售 = 1,
  科研 = 2,
  矿物 = 3,
  销售大楼 = 4,
  餐厅 = 5,
  港口办公室 = 8,
  公寓 = 9,
  管理中心 = 11,
  生产中心 = 12,
  品牌中心 = 13,
  销售中心 = 14,
  仓储中心 = 15,
};

}  // namespace game
