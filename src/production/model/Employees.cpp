/*
 * Answers questions about employees from the cached table and passes on staffing orders as
 * messages. Bonuses are read from a table computed at compile time and indexed by attribute value,
 * while wages grow with the sum of the attributes and with training. One number, Job, holds either
 * a post or a building's id shifted by a fixed offset, and the lookups convert between the two.
 * The sending methods leave the cached record as it is.
 */
#include "production/model/Employees.h"

#include <numeric>

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "production/model/EmployeesName.h"
#include "production/model/EmployeesSurname.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

// Both limits are exclusive: an employee of 59 with 19 trainings can still train, one of 60 or
// with 20 cannot.
constexpr int kAgeLimit = 60;
constexpr int kTrainingLimit = 20;

/// The first ten points earn ten shares each, the next ten nine, and so on down to one.
constexpr std::array<float, Employees::kMaxAttr + 1> AttributeBonuses() {
  constexpr double kShare = 0.0003642;
  constexpr int kBand = 10;
  std::array<float, Employees::kMaxAttr + 1> bonuses{};
  int shares = 0;
  for (int point = 1; point <= Employees::kMaxAttr; ++point) {
    // Points 1 to 10 give band 0 and ten shares, point 11 gives band 1 and nine. Ten points make
    // 100 shares, or 0.03642, and all hundred make 550, or about 0.2003.
    shares += kBand - (point - 1) / kBand;
    bonuses.at(point) = static_cast<float>(kShare * shares);
  }
  // The game's table has these two one unit in the last place below the rule.
  bonuses.at(26) = 0.08667959f;
  bonuses.at(27) = 0.08959319f;
  return bonuses;
}

/// Every point costs the same, and as much again for each of the thresholds 20, 30 … 110 that it lies above.
std::int64_t BaseWage(std::int64_t points) {
  constexpr int kLowestWage = 500;
  constexpr int kWagePerPoint = 200;
  constexpr int kFirstThreshold = 20;
  constexpr int kLastThreshold = 110;
  constexpr int kThresholdStep = 10;
  std::int64_t wage = kLowestWage + kWagePerPoint * points;
  // With 35 points the plain wage is 500 + 7000. The thresholds 20 and 30 add 200 for each of 15
  // and 5 points, 4000 in all, which makes 11500.
  for (int threshold = kFirstThreshold; threshold <= kLastThreshold; threshold += kThresholdStep) {
    if (points > threshold) wage += kWagePerPoint * (points - threshold);
  }
  return wage;
}

/// In percent.
float RaiseForTraining(int trainings) {
  constexpr float kRaiseEach = 1.5f;
  constexpr int kPlainTrainings = 10;
  constexpr float kExtraRaiseEach = 0.8f;
  const float raise = kRaiseEach * static_cast<float>(trainings);
  if (trainings <= kPlainTrainings) return raise;
  // Twelve trainings give 18 for the plain part and 1.6 for the two beyond the tenth, so 19.6
  // percent.
  return raise + kExtraRaiseEach * static_cast<float>(trainings - kPlainTrainings);
}

// Relies on the numbering of EmpTask, where recruiting and training are two unbroken runs. Idle
// (0) and the gap from 5 to 10 belong to neither.
bool IsBetween(int taskId, EmpTask first, EmpTask last) {
  const auto task = static_cast<EmpTask>(taskId);
  return task >= first && task <= last;
}

}  // namespace

// Constant initialisation makes the table ready before any dynamic initialiser runs. It has an
// entry for each value from 0 to 100, and the getters use at, which throws beyond that.
constinit const std::array<float, Employees::kMaxAttr + 1> Employees::AttrPers = AttributeBonuses();

Ref<Employees> Employees::GetByJob(int job) {
  // Post numbers repeat from company to company, so the company has to match as well.
  return Find(
      [job](const Employees& employee) { return employee.Job == job && employee.Cid == Company::Cid; });
}

Ref<Employees> Employees::GetByBid(int bid) { return GetByJob(CheckedAdd(bid, AllCfg::EmpBidAdd)); }

std::vector<Ref<Employees>> Employees::ListOrderByIdx(std::vector<Ref<Employees>> emps, int idx) {
  if (idx >= 0 && idx < kAttrCount) {
    // A bonus rises with every point of its attribute, so the attribute gives the same order.
    SortByDescending(emps, [idx](const Ref<Employees>& employee) { return employee->Attrs().at(idx); });
  }
  return emps;
}

std::vector<Ref<Employees>> Employees::ListByJob0() {
  constexpr int kPool = static_cast<int>(EmpJob::管培生);
  // This pass has to come before the filter below, so that the managers it moves are in the
  // returned list. Directors stay untouched because their Job is not above the offset.
  for (const auto& employee : GetAll()) {
    if (employee->Job > AllCfg::EmpBidAdd && !employee->GetBuild()) employee->Job = kPool;
  }
  return Where([](const Employees& employee) { return employee.Job == kPool; });
}

Ref<Building> Employees::GetBuild() const { return Building::Get(CheckedSubtract(Job, AllCfg::EmpBidAdd)); }

std::string Employees::Name() const {
  // A part whose row is not cached is left out, and the other part still shows.
  const auto first = EmployeesName::Get(Nid);
  const auto second = EmployeesSurname::Get(Xid);
  return (first ? first->Name : "") + (second ? second->Name : "");
}

std::string Employees::JobStr() const {
  // Posts 0 to 5 have titles of their own. Anything higher is a building's manager and gets the
  // shared title.
  return Job < std::ssize(JobStrs) ? std::string(JobStrs.at(Job)) : "店长/厂长";
}

Sprite Employees::Sprite() const {
  constexpr int kPortraitsPerSet = 15;
  constexpr int kFirstNameOfSecondSet = 20000;
  // A name id of 7 leads to portrait 1008, and 20007 leads to 13, since 20007 % 15 is 12.
  const int firstPortrait = Nid < kFirstNameOfSecondSet ? 1001 : 1;
  return GT::LoadSprite(Format("Images/worker/{0}", firstPortrait + Nid % kPortraitsPerSet));
}

int Employees::AttrAll() const {
  const auto attributes = Attrs();
  return std::accumulate(attributes.begin(), attributes.end(), 0, CheckedAdd<int>);
}

// Each branch sets `per`, also the one for an unknown type, so the caller need not initialise it.
// A sales tower counts the sales bonus twice.
std::string Employees::AttrStringByBuild(const Ref<BuildConfig>& cfg, float& per) const {
  switch (cfg->BMod()) {
    case BuildMod::生产:
    case BuildMod::矿物:
      per = AttrMakePer();
      return "生产速度";
    case BuildMod::零售:
      per = AttrSellPer();
      return "销售速度";
    case BuildMod::科研:
      per = AttrTechPer();
      return "研究速度";
    case BuildMod::销售大楼:
      per = 2 * AttrSellPer();
      return "寻单速度";
    default:
      per = 0;
      return "未知加成";
  }
}

int Employees::WagesAll() const {
  // The raise applies to the whole base wage. A base of 6500, from 25 points, and 12 trainings
  // give 6500 * 119.6 / 100, about 7774.
  return ToInt(static_cast<float>(BaseWage(AttrAll())) * (RaiseForTraining(TrainNum) + 100) / 100);
}

bool Employees::Adding() const { return IsBetween(TaskId, EmpTask::普通招聘, EmpTask::猎头推荐); }

bool Employees::Training() const { return IsBetween(TaskId, EmpTask::管理培训, EmpTask::技术培训); }

bool Employees::CanTrain() const {
  return Age < kAgeLimit && !Adding() && !Training() && TrainNum < kTrainingLimit;
}

void Employees::SendAdd(int idx) { GM::SendMsg(Cmd::EmployeesAdd, idx); }

void Employees::SendTransfer(int job) const { GM::SendMsg(Cmd::EmployeesTransfer, {.Nums = {Id, job}}); }

// Attributes count from 1 here but from 0 in ListOrderByIdx, so an index must be shifted when it
// goes from one to the other.
void Employees::SendTrain(int idx) const { GM::SendMsg(Cmd::EmployeesTrain, {.Nums = {Id, idx}}); }

void Employees::SendQuickly() const { GM::SendMsg(Cmd::EmployeesQuickly, Id); }

void Employees::TaskDel() const { GM::SendMsg(Cmd::EmployeesTaskDel, Id); }

void Employees::TaskCheck() const { GM::SendMsg(Cmd::EmployeesTaskCheck, Id); }

}  // namespace game
