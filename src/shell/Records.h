#pragma once

// The record classes, for headers that only name them. Each is defined in its feature's model folder.
namespace game {

struct Achievement;
struct AchievementCfg;
struct Bank;
struct BankBusiness;
struct BaseModel;
struct BeginnerTask;
struct BuildConfig;
struct BuildExtend;
struct BuildLand;
struct Building;
struct Cdkey;
struct Chat;
struct CityCfg;
struct Company;
struct CompanyLog;
struct Contract;
struct Employees;
struct EmployeesName;
struct EmployeesSurname;
struct ExpCfg;
struct Financial;
struct GameNotice;
struct Goods;
struct GoodsConfig;
struct GoodsLog;
struct GoodsSellCfg;
struct LandCfg;
struct Mail;
struct Market;
struct MarketLog;
struct PortCfg;
struct PortMarket;
struct PortShip;
struct PortShipCfg;
struct Stock;
struct StockAccount;
struct StockAccountLog;
struct StockItem;
struct Study;
struct SysCfg;
struct Trade;
struct TradeLog;
struct User;
struct UserSet;

/// Enrols the cache of each, so that a table is kept even when no code asks for it.
void EnrolRecordTables();

}  // namespace game
