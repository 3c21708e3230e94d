#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/ConcurrentQueue.h"
#include "core/ReplyHandler.h"
#include "core/Socket.h"

namespace game {

/// The connection to the game server. A task of its own receives and decodes; everything else, every handler
/// included, runs on the main thread. The handlers are static and outlive any one client.
class GameClient {
 public:
  /// A message that arrives while this many wait ends the connection.
  static constexpr std::size_t kMaxWaitingMessages = 5001;

  /// `defaultServer` is asked at each connect that names no address or port.
  explicit GameClient(std::function<Endpoint()> defaultServer);
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;
  ~GameClient();

  /// Connects, unless there is a connection. A failure calls the error handler of LinkErr at once.
  void InitSocket(const std::string& ip = {}, int port = 0);

  /// True when the whole message was written.
  bool SendMsg(const Msg& msg);

  /// The step of each frame: dispatches one waiting message, or else keeps a silent connection alive. A
  /// handler may destroy the client.
  void UpdatePing();

  /// Closes the connection.
  void OffLine();

  bool IsConnected() const { return IsCon; }
  std::size_t WaitingMessages() const { return SocketMsgList.Size(); }

  /// The messages of the current connection, Pings aside.
  int RequestsSent() const { return requestsSent_; }
  int MessagesReceived() const { return messagesReceived_; }

  /// Applies the message's tables to the caches, then calls the handlers of its command (for an error reply,
  /// those of ErrorMsg and the command's error handler), then those of LoadAnything if it carried tables.
  static void Dispatch(Msg& msg);

  static void AddListener(Cmd cmd, const ReplyHandler& handler);
  static void AddListener(Cmd cmd, const Action<>& handler);
  static void AddListenerErr(Cmd cmd, const ReplyHandler& handler);

  /// For the next message of the command only, and dropped when the connection is lost before it.
  static void AddListenerOnce(Cmd cmd, const ReplyHandler& handler);

  /// Removes all handlers of the owner's class but the error handlers.
  static void RemoveAllListener(const Owner& owner);

 private:
  /// Calls the command's error handler, if it has one.
  static bool InvokeErrEvent(Msg& msg);

  void ReceiveMessage(Socket& socket);
  void QueueUntilLost(Socket& socket);
  void AwaitReceiveTask();
  std::shared_ptr<Socket> CurrentSocket() const;
  void SetSocket(std::shared_ptr<Socket> socket);

  const std::function<Endpoint()> defaultServer_;
  std::thread receiveTask_;
  int requestsSent_ = 0;

  // Shared with the receive task.
  ConcurrentQueue<Msg> SocketMsgList;
  std::atomic<bool> IsCon{false};
  std::atomic<int> messagesReceived_{0};
  mutable std::mutex socketMutex_;
  std::shared_ptr<Socket> _socket;
};

}  // namespace game
