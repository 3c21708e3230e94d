#pragma once

#include <string>
#include <string_view>

#include "core/Table.h"
#include "engine/Sprite.h"
#include "shell/Records.h"

namespace game {

/// The sub-operations of CompanyModify.
enum class CpyAct { 无, 改名, 阅读公告奖励, 黑名单, 黑名单列表, 好友, 好友列表, 排行榜, 设置头衔 };

/// A company: the player's own, or one met in a ranking, a search or the chat.
///
/// The rates take the centres from this company, but the directors always from the player's own.
struct Company : Table<Company, wire::Company> {
  static constexpr int kLogoCount = 33;
  static constexpr int kMinUsernameLength = 4;
  static constexpr int kMinPasswordLength = 6;

  /// The player's company; 0 until a login names it.
  static inline int Cid = 0;

  /// A token login is under way or has succeeded on the current connection.
  static inline bool IsLoginSend = false;

  /// Null until the player's company has arrived.
  static Ref<Company> Self() { return Get(Cid); }

  /// How much the player may move into the stock account.
  static double MoneyQuotaMax();

  /// Caches a stub from "id,name,logo[,avatar[,vars]]", unless the id is known or the text is unreadable.
  static void LoadString(std::string_view str);

  /// The picture for a logo id, wherever that id comes from.
  static game::Sprite LogoSprite(int logoid);

  /// These two give a blank, uncached record when none is cached.
  Ref<game::StockAccount> StockAccount() const;
  Ref<game::Financial> Financial() const;

  game::Sprite Sprite() const { return LogoSprite(Logoid); }

  /// What a company of this size is called.
  std::string Title() const;

  /// The title that it wears in the chat.
  std::string LabelName() const;

  /// The longest production or sales order that its level allows.
  int MaxSeconds() const;

  int WorkerNum() const;
  int WorkerMgrNum() const;

  /// The management fee, as a share of wages: before and after the executive director.
  float MgrPer0() const;
  float MgrPer() const;

  /// The speed bonuses. They leave the centre's part alone in `Makep` and `Sellp`.
  float MakePer();
  float SellPer();

  /// The tax-free allowance.
  float MoneyPer() const;

  /// The conversion rate of research.
  float TechPer() const;

  /// The fee before the management centre, and what the centre takes off.
  std::string MgrPer0Str() const;

  // What the director adds to each rate, as markup.
  std::string MgrPerStr() const;
  std::string MakePerStr();
  std::string SellPerStr();
  std::string MoneyPerStr() const;
  std::string TechPerStr() const;

  // Logging in; see CompanyRequests.cpp.
  static void InitListener();

  /// Sends nothing while `IsLoginSend` is set.
  static void LoginSend(const std::string& token, const ReplyHandler& action);

  /// The password comes first. False, with a toast, when either is too short.
  static bool LoginSend(const std::string& password, const std::string& username, const ReplyHandler& action);

  /// Takes the player's company from a Login or CreateCpy reply and goes on with start-up.
  static void LoginSuccess(const Msg& msg);

  static void SendCreate(int logoid, const std::string& name, const ReplyHandler& act);
  static void SendSearchName(const std::string& name, const ReplyHandler& act);
  static void SendBeginner(const ReplyHandler& act);
  static void SendTapAdReward();
  static void SendLoadRank(int rt, const ReplyHandler& callback);

  /// Wears the title of ranking type `rtnum`; -1 takes the title off.
  static void SendLabel(int rtnum);

  void SendLoadOther(const ReplyHandler& act) const;
  void SendLandBuy(bool IsGold) const;

  /// Refuses, with a box, a name of the wrong length and a company that cannot pay.
  void SendModifyName(const std::string& name, const Action<>& act) const;
  void SendGGReward(const Action<>& callback = {}) const;
  void SendModifyBlacklist(int Cidto, int remove) const;

 private:
  float StaffRate() const;
};

}  // namespace game
