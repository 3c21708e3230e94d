/*
 * Decodes messages, and builds their log text and the replies to them. Replies start from GetMsg,
 * so they take over the command and nothing else by themselves.
 */
#include "proto/Msg.h"

#include "proto/DBTables.h"

namespace game {

std::optional<Msg> Msg::Bytes2Msg(std::string_view bytes) {
  // Protobuf would parse empty input as a valid message with default fields.
  if (bytes.empty()) return std::nullopt;
  return wire::Decode<Msg>(bytes);
}

std::string Msg::LogForm() const {
  // A copy, so that blanking the secrets leaves the message itself intact.
  Msg shown = *this;
  if (shown.LoginMessage) {
    shown.LoginMessage->Password.clear();
    shown.LoginMessage->Token.clear();
  }
  if (shown.DBTables) {
    for (wire::User& user : shown.DBTables->Users) {
      user.Password.clear();
      user.Token.clear();
    }
  }
  // This request carries the platform token that is being bound.
  if (shown.Cmd == wire::Cmd::UserModify) shown.Message.clear();
  return shown.ToString();
}

Msg Msg::GetSuccessMsg(std::string message) const {
  Msg reply = GetMsg();
  reply.Message = std::move(message);
  return reply;
}

Msg Msg::GetErrorMsg(std::string message, wire::ErrorLv lv) const {
  Msg reply = GetMsg();
  reply.Message = std::move(message);
  reply.Param = wire::Param::Error;
  reply.ErrorLv = lv;
  return reply;
}

}  // namespace game
