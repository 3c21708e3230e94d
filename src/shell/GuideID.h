#pragma once

/// The ids under which windows register their controls for the beginner guide.
namespace game::GuideID {

inline constexpr int 建筑_升级 = 1;
inline constexpr int 建筑_升级_确定 = 2;
inline constexpr int 建筑_详情 = 11;

inline constexpr int 生产_苹果 = 12;
inline constexpr int 持续生产 = 13;
inline constexpr int 自动进货 = 14;
inline constexpr int 确定生产 = 15;

inline constexpr int 销售_苹果 = 21;
inline constexpr int 品质优先 = 22;
inline constexpr int 开始营业 = 23;

inline constexpr int 科研界面 = 31;
inline constexpr int 科研_苹果 = 32;
inline constexpr int 科研_购买 = 33;
inline constexpr int 市场_购买 = 34;
inline constexpr int 科研_最大数量 = 35;
inline constexpr int 科研_确定 = 36;

inline constexpr int 公寓楼_运营 = 41;
inline constexpr int 新建_生产 = 42;
inline constexpr int 新建_其他 = 43;
inline constexpr int 新建_选择_生鲜商店 = 44;
inline constexpr int 新建_选择_农场 = 45;
inline constexpr int 新建_选择_公寓楼 = 46;

/// One window serves both upgrading and building.
inline constexpr int 新建_确定建造 = 建筑_升级_确定;

}  // namespace game::GuideID
