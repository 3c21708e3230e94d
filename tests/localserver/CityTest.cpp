#include "localserver/ServiceTest.h"
#include "localserver/state/Store.h"

namespace game::server::test {
namespace {

constexpr int kSteel = 41;
constexpr int kFarmPrice = 60'000;

using CityTest = ServiceTest;

TEST_F(CityTest, AFarmIsBuiltUpgradedMovedAndDemolished) {
  StartNewCompany();
  // Nothing but the type and the plot is believed.
  Do(Cmd::BuildingAdd, BuildOrder({.Cid = 5, .X = 2, .Bid = kFarm, .Lv = 19}));
  const int farm = On(2).Id;
  EXPECT_EQ(Cash(), 1'000'000 - kFarmPrice);
  EXPECT_EQ(BuildingOf(farm).Lv, 1);
  EXPECT_EQ(BuildingOf(farm).Overtime, now + 60);
  now += 59;
  EXPECT_EQ(ActOf(Do(Cmd::BuildAct, {.Num = farm}).DBTables->Buildings.at(0)), Act::Building);
  EXPECT_EQ(Finish(farm).Message, "农场 建造完成");

  Do(Cmd::BuildingAdd, BuildOrder(BuildingOf(farm)));
  now += 59;
  Do(Cmd::BuildQuickly, {.Num = farm});
  EXPECT_EQ(me.company.Gold, 198);
  EXPECT_EQ(ActOf(BuildingOf(farm)), Act::Idle);
  EXPECT_EQ(me.company.BuildLvAll, 2);
  EXPECT_EQ(me.company.Lv, 2);

  Do(Cmd::BuildingModify, {.Message = "东坡", .Num = 1991, .Nums = {farm}});
  Do(Cmd::BuildingModify, {.Num = 99, .Nums = {farm, -1}});
  Do(Cmd::BuildingModify, {.Num = 99, .Nums = {farm, 4}});
  EXPECT_EQ(On(4).Bname, "东坡");

  Do(Cmd::BuildingDel, {.Num = farm});
  EXPECT_TRUE(me.buildings.empty());
  EXPECT_EQ(me.company.BuildLvAll, 0);
  EXPECT_EQ(Held(kSteel), 2 * 80);
  Do(Cmd::BuildingAdd, BuildOrder({.Bid = kFarm}, false));
  EXPECT_EQ(Cash(), 1'000'000 - 2 * kFarmPrice);
}

TEST_F(CityTest, CancelledWorkGivesItsMaterialsBack) {
  StartNewCompany();
  const int farm = Build(kFarm, 0);
  Do(Cmd::BuildingAdd, BuildOrder(BuildingOf(farm)));
  Do(Cmd::BuildTaskDel, {.Num = farm});
  EXPECT_EQ(BuildingOf(farm).Lv, 1);
  EXPECT_EQ(Held(kSteel), 80);
  EXPECT_EQ(Do(Cmd::BuildingAdd, BuildOrder({.X = 1, .Bid = kFarm})).DBTables->GoodsIds.size(), 4);
  Do(Cmd::BuildTaskDel, {.Num = On(1).Id});
  EXPECT_EQ(me.company.BuildLvAll, 1);
  EXPECT_EQ(Held(kSteel), 80);
}

TEST_F(CityTest, RefusalsUseTheGamesCodes) {
  StartNewCompany();
  Do(Cmd::BuildingAdd, BuildOrder({.X = 0, .Bid = kApartments}));
  Do(Cmd::BuildingAdd, BuildOrder({.X = 1, .Bid = kApartments}));
  const int busy = On(0).Id;
  const std::vector<std::tuple<Cmd, wire::Msg, std::string>> cases{
      {Cmd::BuildingAdd, BuildOrder({.X = 2, .Bid = kApartments}), "现金不足"},
      {Cmd::BuildingAdd, BuildOrder({.X = 2, .Bid = kFarm}, false), "物品不足"},
      {Cmd::BuildingAdd, BuildOrder({.X = 1, .Bid = kFarm}), "当前位置已经有建筑"},
      {Cmd::BuildingAdd, BuildOrder({.X = 13, .Bid = kFarm}), "这块地还没有解锁"},
      {Cmd::BuildingAdd, BuildOrder({.X = 2, .Bid = 9}), "公司达到Lv16后才能建造"},
      {Cmd::BuildingAdd, BuildOrder({.Id = busy}), "当前建筑忙"},
      {Cmd::BuildingAdd, {}, "参数错误"},
      {Cmd::BuildingDel, {.Num = busy}, "当前建筑忙"},
      {Cmd::BuildTaskDel, {.Num = 999}, "建筑不存在或没有可取消任务"},
      {Cmd::BuildingModify, {.Num = 99, .Nums = {busy, 1}}, "当前位置已经有建筑"},
      {Cmd::BuildingModify, {.Num = 99, .Nums = {busy}}, "参数错误"},
      {Cmd::BuildingModify, {.Num = 0, .Nums = {busy, 3}}, "建筑类型不匹配"},
      {Cmd::BuildLandAdd, {.Nums = {40, 3}}, "金币不足"},
      {Cmd::BuildLandAdd, {.Nums = {40, 42'949'673}}, "金币不足"},
      {Cmd::BuildLandAdd, {.Nums = {20, 1}}, "参数错误"},
      {Cmd::LandBuy, {.Num = 0}, "现金不足"},
  };
  for (const auto& [cmd, request, text] : cases) EXPECT_EQ(RefusalOf(cmd, request), text) << ToJson(request);
}

TEST_F(CityTest, PlotsAreBoughtInOrderOrLeased) {
  StartNewCompany();
  Do(Cmd::LandBuy, {.Num = 1});
  Do(Cmd::LandBuy, {.Num = 0});
  EXPECT_EQ(Cash(), 700'000);
  Build(kFarm, 14);
  Build(kFarm, 25);

  Do(Cmd::BuildLandAdd, {.Nums = {40, 1}});
  EXPECT_EQ(me.company.Gold, 0);
  const int farm = Build(kFarm, 40);
  const int lease = me.leases.back().Id;
  EXPECT_EQ(RefusalOf(Cmd::BuildLandDel, {.Num = lease}), "请先拆除建筑");
  now += kDay;
  EXPECT_EQ(RefusalOf(Cmd::BuildAct, {.Num = farm}), "拖欠租金_无法结算");
  Do(Cmd::BuildTaskDel, {.Num = farm});
  Do(Cmd::BuildingDel, {.Num = farm});
  Do(Cmd::BuildLandDel, {.Num = lease});
  EXPECT_TRUE(me.leases.empty());
}

TEST_F(CityTest, ARangeThatIsSoldOutOrALeaseTooLongIsRefused) {
  StartNewCompany();
  const auto buyPlots = [this](int gold, int cash) {
    service.reset();
    {
      Store store(StateFile());
      Player player = *store.Find(me.user.Id);
      player.company.LandGold = gold;
      player.company.LandMoney = cash;
      player.company.Gold = 100'000'000;
      player.company.Money = 1'000'000'000;
      store.Commit(player);
    }
    Restart();
    Do(Cmd::Login, TokenLogin());
    Do(Cmd::LoadData);
  };
  buyPlots(11, 15);
  EXPECT_EQ(RefusalOf(Cmd::LandBuy, {.Num = 1}), "这类地块已经卖完了");
  EXPECT_EQ(RefusalOf(Cmd::LandBuy, {.Num = 0}), "这类地块已经卖完了");

  EXPECT_EQ(RefusalOf(Cmd::BuildLandAdd, {.Nums = {56, 1}}), "参数错误");
  EXPECT_EQ(RefusalOf(Cmd::BuildLandAdd, {.Nums = {45, 0}}), "参数错误");
  // Thirty thousand days from now lie beyond the game's clock.
  EXPECT_EQ(RefusalOf(Cmd::BuildLandAdd, {.Nums = {45, 30'000}}), "参数错误");
  Do(Cmd::BuildLandAdd, {.Nums = {45, 2}});
  EXPECT_EQ(me.leases.back().Htime, now + 2 * kDay);
  Do(Cmd::BuildLandAdd, {.Nums = {45, 1}});
  EXPECT_EQ(me.leases.back().Htime, now + 3 * kDay);
  EXPECT_EQ(me.company.Gold, 100'000'000 - 300);

  // Past the last row of the world.
  buyPlots(40, 40);
  EXPECT_EQ(RefusalOf(Cmd::LandBuy, {.Num = 1}), "这类地块已经卖完了");
  EXPECT_EQ(RefusalOf(Cmd::LandBuy, {.Num = 0}), "这类地块已经卖完了");
}

TEST_F(CityTest, ApartmentsEarnTheRentOfTheirPage) {
  StartNewCompany();
  const int flats = Build(kApartments, 0);
  const std::int64_t before = Cash();
  Do(Cmd::BuildingModify, {.Num = 8, .Nums = {flats, 0, 1}});
  Finish(flats);
  now += kHour;
  Do(Cmd::BuildingModify, {.Num = 8, .Nums = {flats, 0, 0}});
  EXPECT_EQ(Cash() - before, 3 * (70'000 - 40'400));
  EXPECT_EQ(ActOf(BuildingOf(flats)), Act::Idle);
}

TEST_F(CityTest, CentresArePaidInGoldAndOnlyOneOfEachIsAllowed) {
  StartDemoCompany();
  const int centre = On(28).Id;
  const int gold = me.company.Gold;
  Do(Cmd::BuildingModify, {.Nums = {centre, 3}});
  Do(Cmd::BuildingModify, {.Nums = {centre, 2}});
  EXPECT_EQ(BuildingOf(centre).Overtime, now + 5 * kDay);
  now += kDay;
  Do(Cmd::BuildTaskDel, {.Num = centre});
  EXPECT_EQ(gold - me.company.Gold, 5 * 30 - 4 * 30 / 2);
  EXPECT_EQ(RefusalOf(Cmd::BuildingAdd, BuildOrder({.X = 11, .Bid = 55})), "销售中心只能建一个");

  const int storage = On(29).Id;
  Do(Cmd::BuildingModify, {.Nums = {storage}, .Messages = {"0,2,1,500,45.5", "1,3,1,0,10"}});
  EXPECT_EQ(me.extensions.Find(storage)->Info, "0,2,1,500,45.5\n1,3,1,0,10");
  EXPECT_EQ(RefusalOf(Cmd::BuildingModify, {.Nums = {storage}, .Messages = {"0,2,1,many,45"}}), "参数错误");
  Do(Cmd::BuildingModify);
  EXPECT_EQ(me.extensions.Find(storage)->Info, "");
}

TEST_F(CityTest, ARestaurantServesAsSoonAsItStands) {
  StartDemoCompany();
  constexpr int kRestaurant = 30;
  const int restaurant = Build(kRestaurant, 11);
  EXPECT_EQ(ActOf(BuildingOf(restaurant)), Act::Serving);
  EXPECT_GT(BuildingOf(restaurant).Overtime, now);
}

}  // namespace

}  // namespace game::server::test
