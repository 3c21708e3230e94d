/*
 * Checks the employee model: wages and bonuses worked out from attributes, who may train, how
 * lists and lookups pick from the cache, and the request each action sends. Values made with New
 * test the calculations on their own, while Feed puts rows into the shared cache that the static
 * lookups read. Requests are caught by a Wiretap instead of reaching a server.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "city/model/BuildConfig.h"
#include "production/model/Employees.h"
#include "support/Caches.h"

namespace game {
namespace {

using test::Feed;
using testing::ElementsAre;

std::vector<int> Ids(const std::vector<Ref<Employees>>& employees) {
  std::vector<int> ids;
  for (const auto& employee : employees) ids.push_back(employee->Id);
  return ids;
}

TEST(Employees, WagesRiseWithAttributesAndTraining) {
  // Each point costs more as the sum grows: the 21st adds 400 and the 31st 600. Training adds 1.5%
  // each for the first ten and 2.3% each after that, so 100 points and 11 trainings give 92,500 x
  // 1.173 = 108,502.5, cut to 108,502.
  const std::tuple<int, int, int> cases[] = {
      {0, 0, 500},        {20, 0, 4500},      {21, 0, 4900},      {31, 0, 9100},        {100, 0, 92'500},
      {100, 10, 106'375}, {100, 11, 108'502}, {100, 20, 127'650}, {500, 20, 1'339'290},
  };
  // The points are split over two attributes, 21 into 10 and 11, so the wage must follow their
  // sum.
  for (const auto& [points, trainings, wage] : cases) {
    const auto employee =
        Employees::New({.AttrMgr = points / 2, .AttrTech = points - points / 2, .TrainNum = trainings});
    EXPECT_EQ(employee->WagesAll(), wage) << points << " points, " << trainings << " trainings";
  }
}

TEST(Employees, BonusesFollowTheTable) {
  const std::pair<int, float> entries[] = {
      {0, 0},         {10, 0.03642f},  {20, 0.069198f}, {26, 0.08667959f}, {27, 0.08959319f},
      {50, 0.14568f}, {90, 0.196668f}, {100, 0.20031f}};
  for (const auto& [value, bonus] : entries) EXPECT_EQ(Employees::AttrPers.at(value), bonus) << value;

  const auto manager = Employees::New({.AttrMgr = 10, .AttrMake = 20, .AttrSell = 50, .AttrTech = 100});
  // The management bonus is twice the table's value for the attribute: 10 gives 2 x 0.03642.
  EXPECT_EQ(manager->AttrMgrPer(), 0.07284f);
  // The building's mod picks attribute and label. Mods 0 and 3 share one, mod 4 doubles the
  // selling bonus, 2 x 0.14568, and an unknown mod gives a bonus of 0.
  const std::tuple<int, std::string, float> posts[] = {
      {0, "生产速度", 0.069198f}, {1, "销售速度", 0.14568f}, {2, "研究速度", 0.20031f},
      {3, "生产速度", 0.069198f}, {4, "寻单速度", 0.29136f}, {9, "未知加成", 0},
  };
  for (const auto& [mod, label, bonus] : posts) {
    // Starts at a value no row expects, so a case that forgets to set it shows up, the unknown mod
    // included.
    float per = -1;
    EXPECT_EQ(manager->AttrStringByBuild(BuildConfig::New({.Mod = mod}), per), label);
    EXPECT_EQ(per, bonus) << mod;
  }
}

TEST(Employees, ValuesOutOfRangeFail) {
  // The bonus table runs from 0 to 100, so 101 and -1 lie just outside. These must throw rather
  // than read past its ends or give a wrapped wage.
  const auto employee = Employees::New({.AttrMake = 101, .AttrSell = -1, .AttrTech = INT_MAX, .Job = -1});
  EXPECT_ANY_THROW(employee->AttrMakePer());
  EXPECT_ANY_THROW(employee->AttrSellPer());
  EXPECT_ANY_THROW(employee->WagesAll());
  EXPECT_ANY_THROW(employee->JobStr());
}

TEST(Employees, OnlyTheIdleYoungAndUnfinishedCanTrain) {
  // The last values that still pass: a year older or one more training is refused below. Each
  // refused row sets a single field, so only that field can be the cause.
  EXPECT_TRUE(Employees::New({.Age = 59, .TrainNum = 19})->CanTrain());
  for (const wire::Employees& fields : std::vector<wire::Employees>{
           {.Age = 60}, {.TrainNum = 20}, {.TaskId = 1}, {.TaskId = 4}, {.TaskId = 11}, {.TaskId = 15}}) {
    EXPECT_FALSE(Employees::New(fields)->CanTrain()) << ToJson(fields);
  }
}

TEST(Employees, ManagersWithoutABuildingReturnToThePool) {
  Company::Cid = 1;
  // A manager's job is 10,000 plus the building's id. Building 7 exists, so employee 1 has a post.
  // Building 8 does not, so employee 2 counts as having no job and is shown as a trainee.
  Feed(wire::Building{.Id = 7}, wire::Employees{.Id = 1, .Cid = 1, .Job = 10'007},
       wire::Employees{.Id = 2, .Cid = 1, .Job = 10'008}, wire::Employees{.Id = 3, .Cid = 2, .Job = 3},
       wire::Employees{.Id = 4, .Cid = 2});
  // The list does not look at the company: employee 4 belongs to company 2 and is still in it.
  EXPECT_THAT(Ids(Employees::ListByJob0()), ElementsAre(2, 4));
  EXPECT_EQ(Employees::Get(2)->JobStr(), "管培生");
  EXPECT_EQ(Employees::GetByBid(7)->JobStr(), "店长/厂长");
  EXPECT_FALSE(Employees::GetByJob(EmpJob::销售总监));
}

TEST(Employees, OrderingByABonusIsStable) {
  Feed(wire::Employees{.Id = 1, .AttrSell = 5}, wire::Employees{.Id = 2, .AttrSell = 9},
       wire::Employees{.Id = 3, .AttrSell = 5});
  // Index 2 sorts by selling, highest first. Employees 1 and 3 both have 5 and keep their order.
  EXPECT_THAT(Ids(Employees::ListOrderByIdx(Employees::GetAll(), 2)), ElementsAre(2, 1, 3));
  // Just outside the known bonuses, where the list comes back as it was.
  for (const int idx : {-1, 5}) {
    EXPECT_THAT(Ids(Employees::ListOrderByIdx(Employees::GetAll(), idx)), ElementsAre(1, 2, 3));
  }
}

TEST(Employees, NameAndPortraitComeFromTheNameRows) {
  Feed(wire::EmployeesName{.Id = 19'999, .Name = "林"}, wire::EmployeesSurname{.Id = 2, .Name = "海"});
  // Nid finds the part that comes first, Xid the part that follows.
  const auto employee = Employees::New({.Xid = 2, .Nid = 19'999});
  EXPECT_EQ(employee->Name(), "林海");
  EXPECT_EQ(employee->Sprite().Path(), "Images/worker/1005");
  // No name row has this id, so that part of the name is simply left out.
  employee->Nid = 20'000;
  EXPECT_EQ(employee->Name(), "海");
  EXPECT_EQ(employee->Sprite().Path(), "Images/worker/6");
  // Crosses 20,000, where the numbering of the portraits changes, and expects an image for each id
  // on either side.
  for (employee->Nid = 19'985; employee->Nid < 20'015; ++employee->Nid) EXPECT_TRUE(employee->Sprite());
}

TEST(Employees, RequestsReachTheWire) {
  test::Wiretap tap;
  const auto employee = Employees::New({.Id = 8});
  Employees::SendAdd(3);
  employee->SendTransfer(10'007);
  employee->SendTrain(5);
  employee->SendQuickly();
  employee->TaskDel();
  employee->SendCheck();
  // An action without further input sends the employee's id in Num. With an argument both go into
  // Nums, the id first. SendAdd belongs to no employee and sends only its own number.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::EmployeesAdd, .Num = 3},
                                              wire::Msg{.Cmd = Cmd::EmployeesTransfer, .Nums = {8, 10'007}},
                                              wire::Msg{.Cmd = Cmd::EmployeesTrain, .Nums = {8, 5}},
                                              wire::Msg{.Cmd = Cmd::EmployeesQuickly, .Num = 8},
                                              wire::Msg{.Cmd = Cmd::EmployeesTaskDel, .Num = 8},
                                              wire::Msg{.Cmd = Cmd::EmployeesTaskCheck, .Num = 8}));
}

}  // namespace
}  // namespace game
