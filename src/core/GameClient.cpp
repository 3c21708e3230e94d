/*
 * Runs one socket with two threads. The main thread connects, writes frames and takes one queued
 * message per UpdatePing, while the receive task decodes into SocketMsgList. When reading ends for
 * whatever reason, the task clears the connection and queues a LinkErr, so the loss reaches
 * handlers on the main thread, behind the messages already waiting.
 */
#include "core/GameClient.h"

#include <limits>

#include "base/Format.h"
#include "base/Log.h"
#include "base/WallClock.h"

namespace game {
namespace {

constexpr std::chrono::seconds kConnectTimeLimit{3};
constexpr double kKeepAliveSeconds = 10;

/// On the steady clock. It starts long ago, so a first connection is greeted with a Ping.
double LastSendMsg = -std::numeric_limits<double>::infinity();

bool Write(Socket& socket, std::string_view frame) {
  try {
    socket.Send(frame);
    return true;
  } catch (const Failure&) {
    // After part of a frame nothing more can be understood. The receive task reports the loss.
    socket.Shutdown();
    return false;
  }
}

}  // namespace

GameClient::GameClient(std::function<Endpoint()> defaultServer) : defaultServer_(std::move(defaultServer)) {}

// The shutdown has to come before the join, as it ends the read that the receive task may be
// blocked in.
GameClient::~GameClient() {
  OffLine();
  AwaitReceiveTask();
}

void GameClient::InitSocket(const std::string& ip, int port) {
  if (CurrentSocket()) return;
  // The last connection's task is about to end, and must not take the new connection with it.
  AwaitReceiveTask();

  // Address and port fall back separately: a given ip with port 0 keeps that ip and takes the
  // default server's port.
  const Endpoint server{ip.empty() ? defaultServer_().ip : ip, port == 0 ? defaultServer_().port : port};
  try {
    const std::shared_ptr<Socket> socket = Socket::Connect(server, kConnectTimeLimit);
    SetSocket(socket);
    requestsSent_ = messagesReceived_ = 0;
    // Set before the task starts, since a task that loses the connection at once sets it to false,
    // and that must be the last word.
    IsCon = true;
    // The task holds its own share of the socket, which thus outlives SetSocket(nullptr).
    receiveTask_ = std::thread([this, socket] { ReceiveMessage(*socket); });
  } catch (const std::exception&) {
    IsCon = false;
    SetSocket(nullptr);
    Log::Warning(Format("链接失败,{0},{1}", server.ip, server.port));
    Msg linkErr(Cmd::LinkErr);
    // Calls only the error handler, without Dispatch, so run-once handlers stay registered.
    InvokeErrEvent(linkErr);
  }
}

bool GameClient::SendMsg(const Msg& msg) {
  const std::shared_ptr<Socket> socket = CurrentSocket();
  if (!socket || !IsCon) {
    Log::Info("已经断开链接,需要重新链接!");
    return false;
  }
  // Counts from the attempt, so a failed write also puts off the next Ping.
  LastSendMsg = WallClock::SteadySeconds();
  const std::string frame = PackUtils<Msg>::_ToBytes(msg);
  if (!frame.empty() && Write(*socket, frame)) {
    if (msg.Cmd != Cmd::Ping) ++requestsSent_;
    return true;
  }
  Log::Info("发送失败:" + msg.LogForm());
  return false;
}

void GameClient::UpdatePing() {
  if (std::optional<Msg> msg = SocketMsgList.TryPop()) {
    Dispatch(*msg);
  } else if (IsCon && WallClock::SteadySeconds() - LastSendMsg >= kKeepAliveSeconds) {
    // SendMsg returns before setting the time if the socket is already gone; setting it here keeps
    // the next try ten seconds away.
    LastSendMsg = WallClock::SteadySeconds();
    SendMsg(Msg(Cmd::Ping));
  }
}

void GameClient::OffLine() {
  if (const std::shared_ptr<Socket> socket = CurrentSocket()) socket->Shutdown();
  SetSocket(nullptr);
}

void GameClient::ReceiveMessage(Socket& socket) {
  try {
    QueueUntilLost(socket);
  } catch (const std::exception& failure) {
    Log::Warning(Format("链接错误:{0}", failure.what()));
  }
  Log::Warning("网络链接中断!");
  IsCon = false;
  OffLine();
  SocketMsgList.Push(wire::Msg{.Cmd = Cmd::LinkErr, .Param = Param::Error});
}

void GameClient::QueueUntilLost(Socket& socket) {
  while (std::optional<Msg> msg = PackUtils<Msg>::_ToMsg(socket)) {
    if (msg->GetCmd() == Msg::GetCmdPing()) continue;
    if (SocketMsgList.Size() >= kMaxWaitingMessages) {
      Log::Warning("消息堆积过多!");
      return;
    }
    SocketMsgList.Push(std::move(*msg));
    ++messagesReceived_;
  }
  Log::Warning("链接断开");
}

void GameClient::AwaitReceiveTask() {
  if (receiveTask_.joinable()) receiveTask_.join();
}

// Returns a shared copy, so the socket stays alive for the caller after the other thread resets
// the member.
std::shared_ptr<Socket> GameClient::CurrentSocket() const {
  const std::scoped_lock lock(socketMutex_);
  return _socket;
}

void GameClient::SetSocket(std::shared_ptr<Socket> socket) {
  const std::scoped_lock lock(socketMutex_);
  _socket = std::move(socket);
}

}  // namespace game
