/*
 * Builds a complete company for one player from the demo sheets. EstablishDemoCompany founds it in
 * the past, adds buildings, staff and goods, replays six earlier days and then starts today's
 * work, which is left running. Every step changes the one player behind `turn`; Earlier only moves
 * the moment at which a step happens. The order matters: rows carry the company's id, managers
 * look up their building by plot, and the days run from the oldest to the newest.
 */
#include "localserver/DemoCompany.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Format.h"
#include "localserver/features/Accounts.h"
#include "localserver/features/Buildings.h"
#include "localserver/features/Construction.h"
#include "localserver/features/Offices.h"
#include "localserver/features/Production.h"
#include "localserver/features/Retail.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Rates.h"
#include "localserver/rules/Warehouse.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

constexpr int kPastDays = 6;
constexpr int kAgeInDays = 186;

Turn Earlier(const Turn& turn, int seconds) { return {turn.player, turn.now - seconds}; }

wire::Building& BuildingOf(const Turn& turn, const Row& row) {
  return Existing(turn.player.buildings.FindBy(&wire::Building::X, row.Int("plot")), ErrorMsg::建筑不存在);
}

// FoundCompany writes a beginner's values, and the lines after it replace some of them, so it has
// to come first. Setting Createtime 186 days back also means that the three days OnCompanyReGame
// asks for before a first reset have already passed.
void Found(const Turn& turn) {
  const Turn founding = Earlier(turn, kAgeInDays * kDay);
  FoundCompany(founding, "晨港实业", 5);
  turn.player.user.Createtime = founding.now;
  wire::Company& company = turn.player.company;
  company.Lv = 34;
  company.Exp = ExperienceToLeave(company.Lv - 1);
  company.Vip = 1000;
  company.Money = 24'000'000;
  company.Gold = 4800;
  company.Goldb = 360;
  company.Silver = 1250;
  company.LandGold = 9;
  company.LandMoney = 8;
  company.EmpnumMax = 20;
  company.BeginnerIdx = 16;
  turn.player.bankAccounts.Add({.Id = turn.player.NewId(), .Cid = company.Id, .Bid = 1, .Money = -6'000'000});
}

// A line holds side, goods, stars, keep and price, with side 0 for "buy" and 1 for anything else.
// Each storage centre gets the same list.
std::vector<std::string> SupplyLines() {
  std::vector<std::string> lines;
  for (const Row& row : ReadSheet("demo/supply.txt")) {
    lines.push_back(Format("{0},{1},{2},{3},{4}", row.Text("side") == "buy" ? 0 : 1, row.Int("goods"),
                           row.Int("stars"), row.Int("keep"), row.Float("price")));
  }
  return lines;
}

void AddCity(const Turn& turn, const std::vector<Row>& city) {
  Player& player = turn.player;
  for (const Row& row : city) {
    const BuildingType& type = TheWorld().buildings.at(row.Int("type"));
    wire::Building& building = PlaceBuilding(Earlier(turn, kPastDays * kDay), type, row.Int("plot"));
    // A building under construction is placed one level below the sheet's: level 5 in state
    // "build" starts as 4, and StartOtherAct begins its construction later.
    building.Lv = row.Int("level") - (row.Text("state") == "build" ? 1 : 0);
    building.Bname = row.Text("name");
    building.Score = row.Float("fame");
    building.AutoBuy = type.Produces() ? 1 : 0;
    if (type.kind() == Kind::Shop) ExtensionOf(turn, building).Info = row.Text("goods");
    if (type.kind() == Kind::StorageCentre) SetSupplyLines(turn, building, SupplyLines());
  }
  for (const Row& row : ReadSheet("demo/leases.txt")) {
    player.leases.Add({.Id = player.NewId(),
                       .Cid = player.company.Id,
                       .X = row.Int("plot"),
                       .Htime = turn.now + row.Int("hours") * kHour});
  }
}

// Needs the buildings in place, because a row with a plot takes its job from the building there,
// while a row without one takes the sheet's post.
void AddStaff(const Turn& turn) {
  Player& player = turn.player;
  for (const Row& row : ReadSheet("demo/staff.txt")) {
    player.staff.Add({.Id = player.NewId(),
                      .Cid = player.company.Id,
                      .Xid = row.Int("given"),
                      .Nid = row.Int("family"),
                      .Age = row.Int("age"),
                      .Star = row.Int("stars"),
                      .AttrMgr = row.Int("management"),
                      .AttrMake = row.Int("production"),
                      .AttrSell = row.Int("sales"),
                      .AttrMoney = row.Int("finance"),
                      .AttrTech = row.Int("technology"),
                      .Job = row.Text("plot").empty() ? row.Int("post") : ManagerJob(BuildingOf(turn, row)),
                      .TrainNum = row.Int("trainings")});
    ++player.company.Empnum;
  }
}

void AddGoods(const Turn& turn) {
  constexpr double kCostShare = 0.9;
  Player& player = turn.player;
  const int cid = player.company.Id;
  for (const Row& row : ReadSheet("demo/stock.txt")) {
    // Multiplied in floating point, so a large stack cannot overflow an int. 200 units at a price
    // of 50 are worth 10,000 and get a cost of 9,000.
    const double value = static_cast<double>(GoodsOf(row.Int("goods")).Price) * row.Int("units");
    player.stacks.Add({.Id = player.NewId(),
                       .Cid = cid,
                       .Gid = row.Int("goods"),
                       .Quality = row.Int("stars"),
                       .Num = row.Int("units"),
                       .Cost = value * kCostShare,
                       .IsLock = row.Int("locked")});
  }
  for (const Row& row : ReadSheet("demo/research.txt")) {
    player.research.Add({.Id = player.NewId(),
                         .Cid = cid,
                         .Gid = row.Int("goods"),
                         .Exp = row.Int("patents"),
                         .Pexp = row.Long("points") * kExperiencePerPoint});
  }
  for (const Row& row : ReadSheet("demo/contracts.txt")) {
    player.contracts.Add({.Id = player.NewId(),
                          .Cid = row.Int("from"),
                          .Cidto = cid,
                          .Gid = row.Int("goods"),
                          .Quality = row.Int("stars"),
                          .Num = row.Int("units"),
                          .Price = row.Float("price"),
                          .Lasttime = turn.now - row.Int("hours") * kHour});
  }
}

// Orders what the building can make in `seconds`, as a multiple of MakeUnit: 100 an hour for 5400
// seconds is 150, or three batches of 50.
void Make(const Turn& turn, wire::Building& building, const Row& row, int seconds) {
  const GoodsType& goods = GoodsOf(row.Int("goods"));
  const double units = static_cast<double>(HourlyOutput(turn, building, goods)) * seconds / kHour;
  StartProduction(turn, building,
                  {building.Id, goods.Id, ToLong(units / goods.MakeUnit) * goods.MakeUnit, row.Int("stars")});
  building.Goon = 1;
  building.AutoSell = row.Text("state") == "export" ? 1 : 0;
}

/// No request starts a search yet, so the sales office's is written here.
void Search(const Turn& turn, wire::Building& office) {
  constexpr int kSearchTime = 47 * kHour;
  const GoodsType& goods = GoodsOf(TypeOf(office).goods.at(0));
  Begin(turn, office, Act::Searching, kSearchTime);
  ExtensionOf(turn, office).Info =
      ToJson(wire::SaleTask{.OverTime = office.Overtime,
                            .BonusPer = 0.02F,
                            .Needs = {{.Gid = goods.Id, .Num = 40, .Price = goods.Price * 1.25F}}});
}

/// Starts the row's act if it is one that earns, and says whether it was.
bool StartWork(const Turn& turn, const Row& row, int seconds) {
  wire::Building& building = BuildingOf(turn, row);
  const std::string& state = row.Text("state");
  if (state == "make" || state == "export") Make(turn, building, row, seconds);
  if (state == "sell" || state == "serve") OpenShop(turn, building);
  if (state == "let") StartLetting(turn, building);
  // Asks the building, not the state's name, so one still busy from before would count as started.
  // PlayPastDay therefore stops them all at closing.
  return ActOf(building) != Act::Idle;
}

// Covers the states StartWork does not know; any other starts nothing. Only PlayToday calls this,
// so these buildings do no work on past days.
void StartOtherAct(const Turn& turn, const Row& row) {
  wire::Building& building = BuildingOf(turn, row);
  const std::string& state = row.Text("state");
  if (state == "build") StartConstruction(turn, building, true);
  if (state == "search") Search(turn, building);
  if (state == "port") OpenPort(turn, building);
  // Whole days by integer division: 10,080 minutes make 7, and a remainder is dropped.
  if (state == "paid") RenewCentre(turn, building, row.Int("lasts") * kMinute / kDay);
}

/// Books the sheet's entries of one day, spread over the time from its midnight to `turn`.
void BookExtras(const Turn& turn, int daysAgo) {
  const std::vector<Row> rows = ReadSheet("demo/ledger.txt");
  // Every row uses up a slot, even one meant for another day, so an entry's time does not depend
  // on which others are booked. At 12:00 with four rows the step is three hours, and the slots are
  // 03:00, 06:00, 09:00 and 12:00. The sheet needs at least one row, as its size is the divisor.
  const int step = turn.now % kDay / static_cast<int>(rows.size());
  int before = turn.now % kDay;
  for (const Row& row : rows) {
    before -= step;
    // The star applies to every day and is tested first, because it is not a number Int could
    // read.
    if (row.Text("day") != "*" && row.Int("day") != daysAgo) continue;
    Book(Earlier(turn, before), row.Long("cash"),
         {static_cast<Topic>(row.Int("kind")), row.Text("text"), row.Text("details")});
  }
}

// Plays one shift that ends `daysAgo` days before now, at the same time of day. If Scatter gives
// 3, all buildings start nine hours before closing, and producers are ordered nine hours' worth.
void PlayPastDay(const Turn& today, const std::vector<Row>& city, int daysAgo) {
  const Turn closing = Earlier(today, daysAgo * kDay);
  const int shift = (6 + Scatter(daysAgo, 8)) * kHour;
  for (const Row& row : city) StartWork(Earlier(closing, shift), row, shift);
  for (const Row& row : city) Stop(closing, BuildingOf(closing, row));
  BookExtras(closing, daysAgo);
  CloseBooks(closing);
}

// A producer with since 300, lasts 480 and waiting 45 began five hours ago with eight hours of
// work and was last collected 45 minutes ago, so it has three hours to go.
void PlayToday(const Turn& turn, const std::vector<Row>& city) {
  for (const Row& row : city) {
    const Turn start = Earlier(turn, row.Int("since") * kMinute);
    if (StartWork(start, row, row.Int("lasts") * kMinute)) {
      Collect(Earlier(turn, row.Int("waiting") * kMinute), BuildingOf(turn, row));
    } else {
      StartOtherAct(start, row);
    }
  }
  BookExtras(turn, 0);
  CloseBooks(turn);
}

}  // namespace

void EstablishDemoCompany(const Turn& turn) {
  const std::vector<Row> city = ReadSheet("demo/buildings.txt");
  Found(turn);
  AddCity(turn, city);
  AddStaff(turn);
  AddGoods(turn);
  CloseBooks(Earlier(turn, kPastDays * kDay));
  for (int daysAgo = kPastDays; daysAgo > 0; --daysAgo) PlayPastDay(turn, city, daysAgo);
  PlayToday(turn, city);

  wire::Company& company = turn.player.company;
  // Found left the founding date here.
  company.LastTime = turn.now;
  // Taken after the replay, from the maximum it left: 50,000 gives 10,000.
  company.MkMoney = company.MkMoneyMax / 5;
}

}  // namespace game::server
