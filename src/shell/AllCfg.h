#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the client knows before it talks to anybody.
struct AllCfg {
  /// The game server. The server list replaces both before the first connect.
  static inline std::string CfgIp = "127.0.0.1";
  static inline int Port = 11574;

  /// The address to connect to: `CfgIp`, or this machine for a local test.
  static std::string IP();

  /// The maker's web host and its pages. They are empty until the app calls SetWebHost.
  static inline std::string ApkDownLoadPage;
  static inline std::string ApkWebList;
  static inline std::string WebUrlGG;
  static inline std::string WebUrlGG_Stop;
  static inline std::string WebUrlGG_Top;

  /// Points the pages at a host such as "http://127.0.0.1:8080".
  static void SetWebHost(std::string_view host);

  /// The number of the players' chat group, for the texts that send them there for help.
  static inline std::string CommunityGroup;

  static constexpr char Ver[] = "1.1.0";        ///< The protocol version, which the server must share.
  static constexpr char Versmall[] = "1.1.13";  ///< The version that the player sees.

  static constexpr int _E = 100'000'000;  ///< One 亿.

  // Companies.
  static constexpr int NewCpyMoney = 1'000'000;
  static constexpr int NewCpyGold = 200;
  static constexpr int BeginnerIdxMax = 16;
  static constexpr int ReGameLastDays = 15;

  // Buildings and land.
  static constexpr int BuildLvMax = 20;
  static constexpr int RentGold = 100;

  // Production and retail; times are in seconds.
  static constexpr float PriceSellMinPer = 0.85F;
  static constexpr float PriceSellMaxPer = 1.25F;
  static constexpr int AutoTimeMin = 1800;
  static constexpr int MinAutoMakeTime = 1800;
  static constexpr int MinSellTime = 600;
  static constexpr int MaxSellTime = 259'200;
  static constexpr int SaleTime = 14'400;

  // Staff.
  static constexpr int 高管培训费用 = 30'000;
  static constexpr int EmpBidAdd = 10'000;  ///< A manager's post is this plus the building's id.

  // Trade.
  static constexpr int TradeCheckPrice = 2'500'000;
  static constexpr float TradeBuyPer = 0.5F;
  static constexpr float TradeSellPer = 0.75F;
  static constexpr float TransportPer = 0.5F;
  static constexpr int ContractMinLv = 30;

  // The stock exchange.
  static constexpr float StockMarginCallPer = 0.8F;
  static constexpr int StockLastUp = 185;
  static constexpr float StockTaxRate = 0.2F;
};

}  // namespace game
