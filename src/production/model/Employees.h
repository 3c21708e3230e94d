#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Table.h"
#include "engine/Sprite.h"
#include "shell/Records.h"

namespace game {

/// The talent pool and the five directors' posts. Director j draws on attribute j.
enum class EmpJob { 管培生, 执行总监, 生产总监, 销售总监, 财务总监, 技术总监 };

/// What an employee is busy with: being recruited (1 to 4) or in training (11 to 15).
enum class EmpTask {
  空闲 = 0,
  普通招聘 = 1,
  网络招聘 = 2,
  招聘会 = 3,
  猎头推荐 = 4,
  管理培训 = 11,
  生产培训 = 12,
  销售培训 = 13,
  财务培训 = 14,
  技术培训 = 15,
};

/// The mode of an employee's card.
enum class EmpPage { None, Train };

/// One employee. `Job` is an EmpJob, or AllCfg::EmpBidAdd plus the id of the building that they manage.
/// Attributes always come in the order management, production, sales, finance, technology.
struct Employees : Table<Employees, wire::Employees> {
  static constexpr int kAttrCount = 5;
  static constexpr int kMaxAttr = 100;

  static constexpr std::array<std::string_view, 6> JobStrs = {"管培生",   "执行总监", "生产总监",
                                                              "销售总监", "财务总监", "技术总监"};

  /// The bonus that each value of an attribute gives; 0.2 is 20 %.
  static const std::array<float, kMaxAttr + 1> AttrPers;

  /// The own company's holder of the post, or null.
  static Ref<Employees> GetByJob(int job);
  static Ref<Employees> GetByJob(EmpJob job) { return GetByJob(static_cast<int>(job)); }
  static Ref<Employees> GetByBid(int bid);

  /// By the bonus of attribute `idx` (0 to 4), highest first. Any other index keeps the order.
  static std::vector<Ref<Employees>> ListOrderByIdx(std::vector<Ref<Employees>> emps, int idx);

  /// The talent pool. Managers whose building is gone are first moved into it, in the cache only.
  static std::vector<Ref<Employees>> ListByJob0();

  /// Hires through recruiting channel `idx`, an EmpTask from 1 to 4.
  static void SendAdd(int idx);

  Ref<Employees> Refresh() const { return Get(Id); }
  Ref<Building> GetBuild() const;
  std::string Name() const;
  std::string JobStr() const;
  game::Sprite Sprite() const;

  std::array<int, kAttrCount> Attrs() const { return {AttrMgr, AttrMake, AttrSell, AttrMoney, AttrTech}; }
  int AttrAll() const;
  float AttrMgrPer() const { return 2 * AttrPers.at(AttrMgr); }
  float AttrMakePer() const { return AttrPers.at(AttrMake); }
  float AttrSellPer() const { return AttrPers.at(AttrSell); }
  float AttrMoneyPer() const { return AttrPers.at(AttrMoney); }
  float AttrTechPer() const { return AttrPers.at(AttrTech); }

  /// Names the bonus that this employee gives a building of that type, and puts its value in `per`.
  std::string AttrStringByBuild(const Ref<BuildConfig>& cfg, float& per) const;

  /// The daily wage.
  int WagesAll() const;

  bool Adding() const;
  bool Training() const;
  bool CanTrain() const;

  void SendTransfer(int job) const;

  /// Trains attribute `idx`, counted from 1.
  void SendTrain(int idx) const;
  void SendQuickly() const;
  void TaskDel() const;
  void TaskCheck() const;
  void SendCheck() const { TaskCheck(); }
};

}  // namespace game
