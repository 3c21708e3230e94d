/*
 * Enrols the record classes with the table store in one call and checks the list against the
 * schema while compiling. GM::CreateClient makes that call before it creates the client, so the
 * tables are known before messages can arrive. The model headers are all needed here, because the
 * check looks inside each class, which a forward declaration does not allow.
 */
#include "shell/Records.h"

#include "account/model/Cdkey.h"
#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "account/model/ExpCfg.h"
#include "account/model/Financial.h"
#include "account/model/User.h"
#include "account/model/UserSet.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildExtend.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/CityCfg.h"
#include "city/model/LandCfg.h"
#include "core/DataStore.h"
#include "production/model/Employees.h"
#include "production/model/EmployeesName.h"
#include "production/model/EmployeesSurname.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/model/GoodsLog.h"
#include "production/model/GoodsSellCfg.h"
#include "production/model/Study.h"
#include "shell/model/GameNotice.h"
#include "shell/model/SysCfg.h"
#include "social/model/Achievement.h"
#include "social/model/AchievementCfg.h"
#include "social/model/BaseModel.h"
#include "social/model/BeginnerTask.h"
#include "social/model/Chat.h"
#include "social/model/Mail.h"
#include "trade/model/Bank.h"
#include "trade/model/BankBusiness.h"
#include "trade/model/Contract.h"
#include "trade/model/Market.h"
#include "trade/model/MarketLog.h"
#include "trade/model/PortCfg.h"
#include "trade/model/PortMarket.h"
#include "trade/model/PortShip.h"
#include "trade/model/PortShipCfg.h"
#include "trade/model/Stock.h"
#include "trade/model/StockAccount.h"
#include "trade/model/StockAccountLog.h"
#include "trade/model/StockItem.h"
#include "trade/model/Trade.h"
#include "trade/model/TradeLog.h"

namespace game {
namespace {

template <class... Records>
void Enrol() {
  // The two type lists must agree in order as well as in content. Swapping User and UserSet would
  // stop the build just as leaving one out would.
  static_assert(std::is_same_v<wire::TableList<typename Records::Fields...>, wire::AllTables>,
                "every table of the schema needs its record class");
  (DBTables::Enrol<Records>(), ...);
}

}  // namespace

void EnrolRecordTables() {
  // A new table needs its class at the matching place in this list, and its model header included
  // above.
  Enrol<Achievement, AchievementCfg, Bank, BankBusiness, BaseModel, BeginnerTask, BuildConfig, BuildExtend,
        BuildLand, Building, Cdkey, Chat, CityCfg, Company, CompanyLog, Contract, Employees, EmployeesName,
        EmployeesSurname, ExpCfg, Financial, GameNotice, Goods, GoodsConfig, GoodsLog, GoodsSellCfg, LandCfg,
        Mail, Market, MarketLog, PortCfg, PortMarket, PortShip, PortShipCfg, Stock, StockAccount,
        StockAccountLog, StockItem, Study, SysCfg, Trade, TradeLog, User, UserSet>();
}

}  // namespace game
