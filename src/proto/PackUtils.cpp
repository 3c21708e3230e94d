/*
 * Writes and reads frames that start with their length. ReadBody takes the header, learns the
 * length from BodyLength and then waits for that many bytes, giving up when the source ends early.
 * Wrap and BodyLength apply the same limit, so it holds in both directions.
 */
#include "proto/PackUtils.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/Format.h"
#include "base/Log.h"

namespace game::frame {
namespace {

void CheckBodyLength(std::size_t length) {
  if (length > kMaxBodyLength) throw Failure(Format("a frame of {0} bytes is too long", length));
}

/// Gives fewer than `length` bytes only when the source ends.
std::string ReadUpTo(ByteSource& source, std::size_t length) {
  // The buffer grows with what arrives, so that a header alone cannot claim much memory.
  constexpr std::size_t kFirstBufferSize = std::size_t{64} << 10;
  std::string bytes;
  std::size_t filled = 0;
  while (filled < length) {
    // Grows only when full: a body of 200 KiB gets buffers of 64, 128 and then 200 KiB.
    if (filled == bytes.size()) bytes.resize(std::min(length, std::max(kFirstBufferSize, 2 * filled)));
    const std::size_t count = source.Receive(bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

std::string Wrap(std::string_view body) {
  CheckBodyLength(body.size());
  std::string bytes;
  // Lowest byte first: a body of 300 bytes gives the header 44, 1, 0, 0.
  for (std::size_t i = 0; i < kHeaderLength; ++i) bytes += static_cast<char>(body.size() >> (i * CHAR_BIT));
  return bytes.append(body);
}

std::size_t BodyLength(std::string_view bytes) {
  std::uint32_t field = 0;
  for (std::size_t i = 0; i < kHeaderLength; ++i) {
    // at() throws std::out_of_range when there are fewer than four bytes.
    field |= std::uint32_t{static_cast<unsigned char>(bytes.at(i))} << (i * CHAR_BIT);
  }
  const auto length = static_cast<std::size_t>(std::max(0, static_cast<std::int32_t>(field)));
  CheckBodyLength(length);
  return length;
}

std::optional<std::string> ReadBody(ByteSource& source) {
  const std::string header = ReadUpTo(source, kHeaderLength);
  // A source that ends between two frames also lands here, and logs 0/4.
  if (header.size() < kHeaderLength) {
    Log::Warning(Format("链接错误:{0}/{1}", header.size(), kHeaderLength));
    return std::nullopt;
  }
  const std::size_t length = BodyLength(header);
  std::string body = ReadUpTo(source, length);
  if (body.size() < length) return std::nullopt;
  return body;
}

void LogEncodingFailure(const std::exception& failure) {
  Log::Error(Format("_ToBytes Error:{0}", failure.what()));
  Log::Error(StackTraceOf(failure));
}

}  // namespace game::frame
