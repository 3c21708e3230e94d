#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace game::platform {

/// True for an http or https address with a host: the only kind that is ever fetched or opened.
bool IsWebAddress(std::string_view url);

struct HttpReply {
  bool ok = false;
  /// The body, or what went wrong.
  std::string content;
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpReply&)>;

  virtual ~HttpClient() = default;

  /// Returns at once; `done` runs later, exactly once, on the main thread. An error status, an
  /// oversized body and a request that has not ended within `timeout` are all failures.
  virtual void Get(const std::string& url, std::chrono::milliseconds timeout, Done done) = 0;
};

}  // namespace game::platform
