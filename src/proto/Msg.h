#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "proto/Msg.wire.h"

namespace game {

using wire::Cmd;
using wire::DCmd;
using wire::ErrorLv;
using wire::Param;

using wire::FileMsg;
using wire::LoginMessage;
using wire::MakeGoods;
using wire::MarketMsg;
using wire::MoneyLogItem;
using wire::SellGoods;
using wire::TopItem;

/// The one message of the protocol. To look inside its `DBTables`, include proto/DBTables.h.
struct Msg : wire::Msg {
  Msg() = default;
  Msg(wire::Msg fields) : wire::Msg(std::move(fields)) {}
  explicit Msg(wire::Cmd cmd) { Cmd = cmd; }

  /// Throws a Failure for bytes that do not parse; no bytes give no message.
  static std::optional<Msg> Bytes2Msg(std::string_view bytes);

  /// Throws a Failure when one of the message's texts is not UTF-8.
  std::string Msg2Bytes() const { return Encode(*this); }

  int GetCmd() const { return static_cast<int>(Cmd); }
  static int GetCmdPing() { return static_cast<int>(wire::Cmd::Ping); }
  void SetLinkOkMsg() { Cmd = wire::Cmd::LinkOk; }

  /// The whole text form, secrets and all. Log lines take LogForm instead.
  std::string ToString() const { return ToJson(*this); }

  /// The text form without passwords and tokens.
  std::string LogForm() const;

  // Replies to this message.
  Msg GetMsg() const { return Msg(Cmd); }
  Msg GetSuccessMsg(std::string message = {}) const;
  Msg GetErrorMsg(std::string message = {}, wire::ErrorLv lv = wire::ErrorLv::Other) const;
  Msg GetErrorDb() const { return GetErrorMsg(Message, wire::ErrorLv::Db); }
  Msg GetErrorMoney() const { return GetErrorMsg(Message, wire::ErrorLv::Money); }
};

}  // namespace game
