#pragma once

#include <string>

// Each name is also the text that the player reads, so the list is written once for both uses.
// clang-format off
#define DAWNPORT_ERROR_CODES(X) \
  X(空, 0) \
  X(未知错误, 1) \
  X(银行不存在_参数错误, 2) \
  X(金额不能为0, 3) \
  X(抵押物不足, 4) \
  X(现金不足, 5) \
  X(你的价格太离谱了, 6) \
  X(产品与建筑不匹配, 7) \
  X(参数错误, 8) \
  X(TAP已经绑定其他账号, 9) \
  X(建筑不存在, 10) \
  X(权限错误, 11) \
  X(当前建筑忙, 12) \
  X(还未设置菜单, 13) \
  X(物品不足, 14) \
  X(物品已锁定, 15) \
  X(建筑已经超过1级_不可勘探, 16) \
  X(建筑类型不匹配, 17) \
  X(建筑已达当前阶段限定等级, 18) \
  X(销售商品不足, 19) \
  X(任务超时, 20) \
  X(现金_资源_不足, 21) \
  X(建筑不存在或没有可取消任务, 22) \
  X(已经存在任务, 23) \
  X(任务不存在, 24) \
  X(任务时间太短_无法连续经营或生产, 25) \
  X(等级太低不能使用合同功能, 26) \
  X(任务时间太短不结算, 27) \
  X(没有变化, 28) \
  X(市场订单已不存在, 29) \
  X(价格太低, 30) \
  X(金币不足, 31) \
  X(拖欠租金_无法结算, 32) \
  X(请先拆除建筑, 33) \
  X(培养次数超过20次, 34) \
  X(员工年龄超过60岁, 35) \
  X(当前位置已经有建筑, 36) \
  X(暂停账号密码注册, 37) \
  X(产品不符合或者品质不达标, 38) \
  X(货轮已经装有其他商品, 39) \
  X(货轮运载空间不足, 40) \
  X(舰船港口不符合, 41) \
  X(先返航到梦想港才能出发, 42) \
  X(舰船还未停靠在当前码头, 43) \
  X(每个办公室只管理一艘货船, 44) \
  X(操作成功, 45) \
  X(当前办公室还没有货船, 46) \
  X(没有航行次数_港口办公室运作可增加, 47) \
  X(金融数据异常请稍后再试, 48) \
  X(金融账户余额不足, 49) \
  X(还未开通金融账户请先开通并充入金额, 50) \
  X(金融账户限额, 51) \
  X(转出限额_每日最高1亿, 52) \
  X(广告次数已达上限, 53)
// clang-format on

namespace game {

/// The error codes of `Msg::Code`.
enum class ErrorMsg {
#define DAWNPORT_ENUMERATOR(name, value) name = (value),
  DAWNPORT_ERROR_CODES(DAWNPORT_ENUMERATOR)
#undef DAWNPORT_ENUMERATOR
};

/// The text shown for an error code: its name, or its number when it is not in the list.
std::string ErrorText(int code);

}  // namespace game
