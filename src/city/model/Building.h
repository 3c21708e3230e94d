#pragma once

#include <string>
#include <vector>

#include "city/model/BuildMod.h"
#include "core/Table.h"
#include "engine/Sprite.h"
#include "shell/Records.h"

namespace game {

struct NeedGoodsItem;

/// What a building is doing.
enum class BAct {
  None,
  Build,      ///< Being built or upgraded.
  Sell,       ///< Selling one goods.
  Make,       ///< Producing.
  Sale,       ///< A sales office looking for orders.
  Food,       ///< A restaurant running its menu.
  SellNew,    ///< A shop selling its selection.
  Buff,       ///< A centre's paid period.
  Apartment,  ///< Letting apartments.
  Port,       ///< A port office at work.
};

/// What can be done with one order slot of a sales office.
enum class SalesAct { 寻找, 交付, 拒绝, 取消寻找 };

/// One building of a company. What needs a record that is not cached (its type, its company) throws a
/// Failure. `Building::New(*building)` makes a copy for what-if figures.
struct Building : Table<Building, wire::Building> {
  /// A centre above this level acts as one of this level.
  static constexpr int kMaxCentreLv = 5;

  /// As a plot to move to: off the map, into storage.
  static constexpr int kStored = -1;

  /// The notice that the plot overlay found at its last redraw. Not on the wire.
  std::string Warning;

  /// There is output to collect. Not on the wire.
  bool NeedSou = false;

  // Building.cpp: look-ups, which go by the cache's order, and what a building is.

  static std::vector<Ref<Building>> ListByCid(int cid);

  /// The building on plot `x`, whichever company it belongs to.
  static Ref<Building> GetBuildingByX(int x);

  static Ref<Building> GetByMod(int cid, BuildMod mod);

  /// The level at which the company's centre of that kind acts now; 0 when it does not. A level above
  /// kMaxCentreLv is lowered to it in the cached record.
  static int GetLvByMod(int cid, BuildMod mod);

  /// An unsaved level-1 building of the own company, for what-if figures.
  static Ref<Building> NewBuild(int bid);

  /// The value of the own company's buildings.
  static float Cv();

  /// The cache's current record of this building; null once it is demolished.
  Ref<Building> Refresh() const { return Get(Id); }

  Ref<BuildConfig> Config() const;
  Ref<BuildExtend> Extend() const;

  /// The goods that a shop has on offer, as far as its saved selection can be read.
  std::vector<int> GoodsOnOffer() const;

  game::BAct BAct() const { return static_cast<game::BAct>(Act); }

  /// The player's name for it, or else its type's; empty when the type is not cached.
  std::string Name() const;
  std::string NameLv() const;

  /// Whether its kind has a manager.
  bool NeedMgr() const;

  game::Sprite Sprite() const;

  // BuildingRates.cpp: wages are money per hour, and rates are fractions (0.05 is 5 %).

  /// With the company's management fee.
  float Wages() const;

  /// Without the fee, and the fee alone.
  float WagesJust() const;
  float WagesMgr() const;

  /// For one order of a sales office.
  float WagesSales() const;

  /// The part of the management fee that production proficiency `plv` saves.
  float WagesMgrLower(int plv) const;

  /// For `time` seconds.
  double GetWagesByTime(double time, int plv = 0) const;

  /// How much faster the company and the manager make it produce. A record without a company becomes the own
  /// company's.
  float MakePer();

  /// How much faster its reputation makes a shop sell.
  float ScoreAddPer() const;

  /// A mine's yield factor for one goods today. An extension without a date is dated today.
  float FengDu(int gid) const;

  /// The best of a mine's yield factors as they were measured.
  float FengDuMax() const;

  /// The share of the apartments that is let. A record without a first day starts today.
  float ApartmentPer();

  /// The hourly profit of selling goods bought on the exchange; `price` is given their retail price.
  float FindSellMaxMoney(const Ref<GoodsConfig>& cfg, float& price) const;
  float FindSellMaxMoney2(const Ref<GoodsConfig>& cfg, float& price) const;

  // BuildingRequests.cpp

  /// Builds this record (Id and Lv 0) or upgrades it; `isAutoBuy` buys the missing materials.
  void SendUpOrNew(bool isAutoBuy) const;

  /// Collects the running act's results. False, and nothing is sent, while the last collection is too recent.
  bool SendAct(const ReplyHandler& callback = {});

  /// Cancels the running act or construction.
  void SendTaskDel() const;

  /// Finishes a running construction at once.
  void SendQuickly() const;

  void SendMakeMsg(const Ref<GoodsConfig>& gCfg, int num, int quality, bool isAutoBuy, int goon,
                   const ReplyHandler& callback = {}) const;
  void SendSellMsg(const Ref<GoodsConfig>& gCfg, int num, float price, bool isAutoBuy, int goon,
                   const ReplyHandler& callback = {}) const;

  /// Sets a shop's selection; `info` holds the goods' ids, joined with ",".
  void SendSellGoodsNew(std::string info, bool modify, bool qualityDescending,
                        const ReplyHandler& callback = {}) const;

  void SendSalesBuilding(int idx, SalesAct sact, bool qualityDescending,
                         const ReplyHandler& callback = {}) const;

  /// Continuous operation, and automatic selling of the output: above 0 is on.
  void SendGoon(int goon, const ReplyHandler& callback = {}) const;
  void SendAutoSell(int goon, const Action<>& callback = {}) const;

  /// Automatic buying is a setting of the device, so there is nothing to send.
  void SendAutoBuy(const ReplyHandler& /*callback*/ = {}) const {}

  /// Explores a mine's resources again.
  void SendResource(const ReplyHandler& callback = {}) const;

  // The callbacks of the requests from here on run at most once; see Requests::SendMsgOnce.

  /// Extends a centre's paid period.
  void SendRenew(int days, const Action<>& callback = {}) const;

  /// Replaces the storage centre's automatic-supply lines.
  void SendNeeds(const std::vector<NeedGoodsItem>& needs, const Action<>& callback = {}) const;

  void SendPortAct(bool open, const Action<>& callback = {}) const;
  void SendMove(int moveX, const Action<>& callback = {}) const;
  void SendNameModify(std::string name, const Action<>& callback = {}) const;

  /// Starts letting the apartments, or stops it when it runs.
  void SendApartment(const ReplyHandler& callback = {}) const;

  /// Demolishes the building.
  void SendDel(const Action<>& callback = {}) const;
  void SendDel(const ReplyHandler& callback) const;
};

}  // namespace game
