/*
 * Adapts the platform's HTTP reply to the two-argument callback; the reply's content is passed on
 * after a failure too.
 */
#include "shell/WebUtils.h"

#include "platform/Platform.h"

namespace game::WebUtils {

void Get(const std::string& url, Callback callback, int timeout) {
  platform::Http().Get(url, std::chrono::seconds(timeout),
                       [callback = std::move(callback)](const platform::HttpReply& reply) {
                         callback(reply.ok, reply.content);
                       });
}

}  // namespace game::WebUtils
