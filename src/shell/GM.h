#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ConcurrentQueue.h"
#include "base/Owner.h"
#include "core/Requests.h"
#include "shell/WebPages.h"

namespace game {

namespace ui {
class Button;
class Image;
}  // namespace ui

/// The game manager: one object for the whole run, and the static facade that every screen uses. Sending and
/// listening (`SendMsg`, `AddListener`…) come from Requests; each concern below has a source file of its own.
class GM : public Owner, public Requests {
 public:
  /// The live manager.
  static inline Weak<GM> _gm;

  /// Some own building has output waiting to be collected.
  static inline bool NeedSource = false;

  /// Away from a phone, the game server is looked for on this machine.
  bool is_localhost = true;
  static bool IsLocalhost() { return _gm && _gm->is_localhost; }

  /// In debug mode the test account logs in at every link.
  bool IsDebug = false;
  std::string TestUserName;
  std::string TestPassword;
  static bool GM_IS_DEBUG() { return _gm && _gm->IsDebug; }

  // GMStartup.cpp

  /// Shows the start scene and goes from the server list to the connection, which it keeps up from then on.
  /// Only the first manager of a run does so.
  void Launch();

  /// The server has accepted a connection in this run.
  static inline bool IsOnLinkOk = false;

  /// The server list's name for the newest version; empty before the list has come.
  static std::string NewestVersion();

  // GMPictures.cpp

  /// Shows the picture at a web address, fetched once in a run. Until then, or if that fails, `img` stays.
  static void DownloadImg(const std::string& url, ui::Image& img);

  // GMRequests.cpp

  /// Makes `Client`, not yet connected, for the server that AllCfg names.
  static void CreateClient();

  /// Closes the connection for good: nothing is pumped, sent or reconnected afterwards.
  static void Close();

  /// Defers an action until the company's data is there. Any thread may call it.
  static void ActionOnLoadData(Action<> act);

  // GMMessages.cpp. The texts are markup: pass what players wrote through EscapeMarkup.

  static void ShowMsgBox(std::string msg, Action<> act_ok = {}, std::string title = "提示", int height = 600,
                         Action<> act_no = {});

  /// A floating toast, and a line on the toast stack.
  static void ShowMsgInfo(const std::string& msg);

  /// A line on the toast stack only.
  static void ShowInfo(const std::string& msg);

  /// Closes the uppermost `count` windows, or as many as are open.
  static void CloseTopWindows(int count);

  /// A delayed call that goes on waiting when the caller's window closes.
  static void VornWaitGM(float seconds, Action<> act);

  static void 按钮禁用_秒(ui::Button* btn, float seconds = 1);

  // GMPump.cpp

  /// The step of each frame: one received message, the automatic acts, one floating figure, and one deferred
  /// action. A failure in one of them is logged and spares the others.
  void Pump(float frameSeconds);

  /// This device's switch for buying a building's inputs automatically; (0, 0) is that for building
  /// materials.
  static bool IsAutoBuy(int bid, int gid);
  static void SetAutoBuy(int bid, int gid, bool isAutoBuy);

  /// Counts up to the next check of the automatic acts; setting it below 0 puts that check off.
  float CheckBuildActTime = -100;

 private:
  void GetSerList();
  void web_callbacl(bool isok, const std::string& msg);
  void StartSocket();
  void OnLinkOk(const Msg& msg);
  void OnLinkOkFollow();
  void AddListeners();
  static void SendLoginAction(const std::string& username, const std::string& password);
  void OnLinkErr(const Msg& msg);
  static void _尝试重新链接();
  void LoadConfigs(const Msg& msg);
  void LoadData(const Msg& msg);

  /// Shows every error reply. ErrorMsg shows those whose own command is ErrorMsg a second time.
  static void 错误处理(Msg& msg);
  static void ErrorMsg(const Msg& msg);

  /// A manager has been launched.
  static inline bool IsGm = false;

  /// The server list, once one has been read.
  static inline std::optional<ServerList> serverList;

  /// No LoadData reply has arrived yet.
  bool isFirst = true;

  void CheckBuildActs(float frameSeconds);

  /// The game times after which the storage centre next buys and sells.
  int lasttime_buy = 0;
  int lasttime_sell = 0;

  static ConcurrentQueue<Action<>> ActionList;
};

}  // namespace game
