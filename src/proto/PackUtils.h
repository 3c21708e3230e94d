#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/Failure.h"

// A frame is its body's length as a signed 32-bit little-endian number, then the body.
namespace game {

/// What a message type offers to the frame codec.
template <class T>
concept IMsg = std::default_initializable<T> && requires(T message, std::string_view bytes) {
  { T::Bytes2Msg(bytes) } -> std::same_as<std::optional<T>>;
  { message.Msg2Bytes() } -> std::same_as<std::string>;
  { message.GetCmd() } -> std::same_as<int>;
  { message.GetCmdPing() } -> std::same_as<int>;
  message.SetLinkOkMsg();
  { message.ToString() } -> std::same_as<std::string>;
};

/// Where frames are read from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  /// Waits for at most `size` bytes and gives their count; 0 means that there will be no more.
  virtual std::size_t Receive(char* buffer, std::size_t size) = 0;
};

namespace frame {

inline constexpr std::size_t kHeaderLength = 4;
inline constexpr std::size_t kMaxBodyLength = std::size_t{64} << 20;

/// The frame around `body`. Throws a Failure when the body is too long for the peer to accept.
std::string Wrap(std::string_view body);

/// The body length announced by the header that `bytes` begins with; a negative one counts as 0. Throws a
/// Failure above the limit.
std::size_t BodyLength(std::string_view bytes);

/// Waits for the next frame's body; none when the source ends first.
std::optional<std::string> ReadBody(ByteSource& source);

void LogEncodingFailure(const std::exception& failure);

}  // namespace frame

/// Turns messages into frames and back.
template <IMsg T>
struct PackUtils {
  static constexpr std::size_t HEADLENGTH = frame::kHeaderLength;

  /// The message's frame. When it cannot be encoded, that is logged and the result is empty.
  static std::string _ToBytes(const T& message) {
    try {
      return frame::Wrap(message.Msg2Bytes());
    } catch (const std::exception& failure) {
      frame::LogEncodingFailure(failure);
      return {};
    }
  }

  /// Waits for the next message; none means that the connection is lost. An empty frame gives an empty
  /// message, and an unreadable one throws a Failure.
  static std::optional<T> _ToMsg(ByteSource& source) {
    const std::optional<std::string> body = frame::ReadBody(source);
    if (!body) return std::nullopt;
    return T::Bytes2Msg(*body).value_or(T());
  }
};

}  // namespace game
