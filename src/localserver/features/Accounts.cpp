/*
 * Handles accounts: login, registration, binding a token, and founding or resetting a company.
 * Handlers check everything first and then change only the player and session in the Call; Service
 * commits them afterwards. Login and registration both finish in Enter, which makes the connection
 * the player's. A player can exist without a company, and one opened by token has no username or
 * password.
 */
#include "localserver/features/Accounts.h"

#include <QRandomGenerator>

#include <algorithm>

#include "base/Format.h"
#include "base/Strings.h"
#include "localserver/LocalServer.h"
#include "localserver/state/Secrets.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

constexpr std::size_t kShortestToken = 9;
constexpr std::size_t kLongestSecret = 256;
constexpr int kLastLogo = 32;

// Lengths count UTF-16 units, so 晨港实业 has four, though its UTF-8 form has twelve bytes. The
// unsigned char matters: as negative values, the bytes of such names would fall below the space
// and be rejected.
bool IsPlainName(const std::string& name, int shortest, int longest) {
  // Names travel in comma-separated texts.
  const bool plain = std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == ','; });
  return plain && Utf16Length(name) >= shortest && Utf16Length(name) <= longest;
}

// The player's own company does not count, so its present name is free to it. The world's rivals
// do count, although they are not in the store.
bool IsNameTaken(const Call& call, const std::string& name) {
  const auto hasName = [&](const Player& other) {
    return other.company.Name == name && other.user.Id != call.player.user.Id;
  };
  return call.store.FindIf(hasName) != nullptr ||
         std::ranges::any_of(TheWorld().rivals,
                             [&](const auto& rival) { return rival.second.company.Name == name; });
}

// The store holds only the hash, so a token is found again by hashing it the same way and
// comparing.
std::string CheckedTokenHash(const std::string& token) {
  Require(token.size() >= kShortestToken && token.size() <= kLongestSecret, ErrorMsg::参数错误);
  return HashToken(token);
}

const Player* FindByTokenHash(const Store& store, const std::string& hash) {
  return store.FindIf([&](const Player& player) { return player.user.Token == hash; });
}

/// A token that is new here opens an account: the platform has vouched for its user.
Player OwnerOfToken(const Call& call, const std::string& token) {
  const std::string hash = CheckedTokenHash(token);
  if (const Player* owner = FindByTokenHash(call.store, hash)) return *owner;
  Player player = NewPlayer(call.store, call.now);
  player.user.Token = hash;
  return player;
}

// An unknown name and a wrong password give the same text, so the reply does not reveal which
// accounts exist.
const Player& OwnerOfAccount(const Call& call, const wire::LoginMessage& login) {
  constexpr char kWrong[] = "账号或密码错误";
  const Player& owner = Existing(FindByUsername(call.store, login.Username), kWrong);
  Require(PasswordMatches(login.Password, owner.user.Password), kWrong);
  return owner;
}

const wire::LoginMessage& Credentials(const Call& call) {
  Require(call.request.LoginMessage.has_value(), ErrorMsg::参数错误);
  return *call.request.LoginMessage;
}

/// Makes the connection this player's; the reply carries the account and its company.
void Enter(Call& call, const Player& player) {
  call.session = {.userId = player.user.Id};
  call.player = call.known = player;
  // With these two emptied, WriteChanges finds the account and company changed and puts them in
  // the reply. The player's other tables count as known and are not sent here.
  call.known.user = {};
  call.known.company = {};
  call.player.user.Lasttime = call.now;
  if (player.HasCompany()) call.player.company.LastTime = call.now;
}

}  // namespace

Player NewPlayer(const Store& store, int now) {
  return {.user = {.Id = store.NextUserId(), .Createtime = now}};
}

const Player* FindByUsername(const Store& store, const std::string& username) {
  // Accounts opened by token have an empty username, and an empty search would match the first of
  // them.
  if (username.empty()) return nullptr;
  return store.FindIf([&](const Player& player) { return player.user.Username == username; });
}

// The company takes its user's id, so a user has at most one. The whole struct is replaced, which
// puts fields not named here back to their defaults.
void FoundCompany(const Turn& turn, const std::string& name, int logo) {
  Player& player = turn.player;
  player.user.Cid = player.user.Id;
  player.company = {.Id = player.user.Id,
                    .Logoid = logo,
                    .Name = name,
                    .Lv = 1,
                    .Gold = 200,
                    .Money = 1'000'000,
                    .EmpnumMax = 5,
                    .CreateTime = turn.now,
                    .LastTime = turn.now};
}

// Trimmed before the checks, so spaces around a name neither count towards its length nor make it
// differ from a taken one. Callers must store the returned text, not their own.
std::string CheckedCompanyName(const Call& call, const std::string& name) {
  std::string trimmed(Trim(name));
  Require(IsPlainName(trimmed, 2, 10), "公司名称应为2到10个字,且不能含有逗号");
  Require(!IsNameTaken(call, trimmed), "这个公司名称已被使用");
  return trimmed;
}

void OnLogin(Call& call) {
  const wire::LoginMessage& login = Credentials(call);
  Require(call.request.Message == kProtocolVersion, "客户端版本不匹配,请更新");
  // A token takes precedence: when one is sent, username and password are ignored.
  Enter(call, login.Token.empty() ? OwnerOfAccount(call, login) : OwnerOfToken(call, login.Token));
}

void OnRegister(Call& call) {
  const wire::LoginMessage& login = Credentials(call);
  Require(IsPlainName(login.Username, 4, 32), "账号应为4到32位,且不能含有逗号");
  Require(login.Password.size() >= kShortestPassword && login.Password.size() <= kLongestSecret,
          "密码应为6到256位");
  // The demo name is reserved even while that account does not exist, so CreateDemoAccount cannot
  // run into a player's account.
  Require(login.Username != LocalServer::kDemoUsername && !FindByUsername(call.store, login.Username),
          "账号已存在");
  Player player = NewPlayer(call.store, call.now);
  player.user.Username = login.Username;
  player.user.Password = HashPassword(login.Password);
  Enter(call, player);
}

// Place and trade are drawn separately, so 20 rows give 400 names. The result is only a
// suggestion: nothing reserves it, and OnCreateCpy checks it like any other.
void OnCompanyNewName(Call& call) {
  const std::vector<Row> parts = ReadSheet("company-names.txt");
  const auto any = [&](const char* column) {
    return parts.at(QRandomGenerator::global()->bounded(static_cast<int>(parts.size()))).Text(column);
  };
  call.reply.Message = any("place") + any("trade");
}

void OnCreateCpy(Call& call) {
  Require(!call.player.HasCompany(), "这个账号已经有公司了");
  Require(call.request.Num >= 0 && call.request.Num <= kLastLogo, ErrorMsg::参数错误);
  FoundCompany(call, CheckedCompanyName(call, call.request.Message), call.request.Num);
}

// A token can be bound once; an account that has one, including each account opened by token, is
// refused.
void OnUserModify(Call& call) {
  const std::string hash = CheckedTokenHash(call.request.Message);
  Require(call.player.user.Token.empty(), ErrorMsg::没有变化);
  Require(!FindByTokenHash(call.store, hash), ErrorMsg::TAP已经绑定其他账号);
  call.player.user.Token = hash;
}

// The first reset counts three days from registration, later ones 15 from the last: registered on
// day 0, a player can reset on day 3 and next on day 18.
void OnCompanyReGame(Call& call) {
  const Player old = call.player;
  const bool isFirst = old.lastReset == 0;
  const int days = isFirst ? 3 : 15;
  Require(call.now - (isFirst ? old.user.Createtime : old.lastReset) >= days * kDay,
          Format("{0}满{1}天后才能重置", isFirst ? "注册" : "距上次重置", days));

  // Everything not listed here is dropped, including buildings, staff and goods. FoundCompany then
  // needs name and logo from the copy, because the company in `call.player` is already empty.
  call.player = {.user = old.user, .redeemed = old.redeemed, .lastReset = call.now, .lastId = old.lastId};
  FoundCompany(call, old.company.Name, old.company.Logoid);
  call.player.company.Vip = old.company.Vip;
  call.player.company.TaskDay = old.company.TaskDay;
  // The client restarts on the reply; a list of deletions would only make it close windows and report them.
  call.known = call.player;
}

}  // namespace game::server
