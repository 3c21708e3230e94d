// GameClient's static half: who listens to which command, and the order in which they hear of a message.

#include <map>

#include "base/Format.h"
#include "base/Log.h"
#include "core/DataStore.h"
#include "core/GameClient.h"
#include "core/HandlerTable.h"

namespace game {
namespace {

using ReplyHandlers = HandlerTable<Cmd, Msg&>;

ReplyHandlers Events;
HandlerTable<Cmd> Events2;
// One handler per command whatever its class, so a later registration replaces another class's.
std::map<Cmd, ReplyHandler> ErrEvents;
std::map<Cmd, ReplyHandlers> onceEvents;

/// Takes out the run-once handlers that have been waiting for this message.
ReplyHandlers TakeOnceEvents(Cmd cmd) {
  // After a lost connection no reply to an earlier request can come, so the handlers of all
  // commands are dropped, not just those of LinkErr.
  if (cmd == Cmd::LinkErr) onceEvents.clear();
  // Extracting removes the command's whole table, which leaves room for handlers registered during
  // the dispatch.
  auto waiting = onceEvents.extract(cmd);
  return waiting ? std::move(waiting.mapped()) : ReplyHandlers();
}

void EventInvoke(Cmd cmd, Msg& msg, ReplyHandlers once = {}) {
  const auto logSkipped = [cmd](const char* description) {
    return [cmd, description](const std::string& classKey) {
      Log::Info(Format("当前页面已关闭:{0}:{1}:{2}", classKey, ToString(cmd), description));
    };
  };
  bool anyRan = Events.Invoke(cmd, logSkipped("Action<Msg>"), msg);
  // The non-short-circuit |= matters: each table is invoked even when an earlier one ran
  // something.
  anyRan |= Events2.Invoke(cmd, logSkipped("Action"));
  anyRan |= once.Invoke(cmd, logSkipped("Action once"), msg);
  // Names msg.Cmd, not cmd: an error reply without ErrorMsg listeners is logged under the command
  // that failed.
  if (!anyRan && cmd != Cmd::LoadAnything) Log::Info(Format("无回调:[{0}]", ToString(msg.Cmd)));
}

}  // namespace

void GameClient::Dispatch(Msg& msg) {
  // Taken first: a request that a handler sends meanwhile waits for a reply of its own.
  ReplyHandlers once = TakeOnceEvents(msg.Cmd);
  try {
    // The caches are updated before any handler runs, so handlers already read the new records,
    // for error replies too.
    DBTables::OnReceive(msg);
    // On this branch `once` is never invoked, and its handlers are discarded with it when Dispatch
    // returns.
    if (msg.Param == Param::Error) {
      EventInvoke(Cmd::ErrorMsg, msg);
      if (InvokeErrEvent(msg)) Log::Info("ErrEvents:" + msg.LogForm());
    } else {
      EventInvoke(msg.Cmd, msg, std::move(once));
    }
    if (msg.DBTables && msg.Cmd != Cmd::Ping) EventInvoke(Cmd::LoadAnything, msg);
  } catch (const std::exception& failure) {
    Log::Warning(Format("回调错误:{0}]=>{1}", ToString(msg.Cmd), msg.LogForm()));
    Log::Warning(Format("错误信息:{0}", failure.what()));
    Log::Warning("错误堆栈:" + StackTraceOf(failure));
  }
}

bool GameClient::InvokeErrEvent(Msg& msg) {
  const auto entry = ErrEvents.find(msg.Cmd);
  // An empty handler counts as none, so registering one switches the command's error handling off.
  if (entry == ErrEvents.end() || !entry->second) return false;
  entry->second(msg);
  return true;
}

void GameClient::AddListener(Cmd cmd, const ReplyHandler& handler) { Events.Add(cmd, handler); }

void GameClient::AddListener(Cmd cmd, const Action<>& handler) { Events2.Add(cmd, handler); }

void GameClient::AddListenerErr(Cmd cmd, const ReplyHandler& handler) { ErrEvents[cmd] = handler; }

// The command serves twice, as key of the outer map and as event inside its table; a second
// handler of the same class replaces the first.
void GameClient::AddListenerOnce(Cmd cmd, const ReplyHandler& handler) { onceEvents[cmd].Add(cmd, handler); }

void GameClient::RemoveAllListener(const Owner& owner) {
  Events.RemoveClass(owner.ClassName());
  Events2.RemoveClass(owner.ClassName());
  for (auto& [cmd, handlers] : onceEvents) handlers.RemoveClass(owner.ClassName());
}

}  // namespace game
