#include <map>

#include "engine/controls/Image.h"
#include "platform/HttpClient.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/WebUtils.h"

namespace game {
namespace {

/// An image that waits for a download, and what it showed when it asked.
struct Waiting {
  Weak<ui::Image> image;
  Sprite placeholder;
};

std::map<std::string, std::vector<Waiting>> waitingByUrl;

void ShowDownload(const std::string& url, const Sprite& picture) {
  for (const auto& [image, placeholder] : std::exchange(waitingByUrl[url], {})) {
    // An image that has changed meanwhile now stands for somebody else.
    if (picture && image && image->Get() == placeholder) image->Set(picture);
  }
}

}  // namespace

void GM::DownloadImg(const std::string& url, ui::Image& img) {
  if (!platform::IsWebAddress(url)) return;
  if (const Sprite cached = GT::LoadSpriteByWeb(url)) return img.Set(cached);

  std::vector<Waiting>& waiting = waitingByUrl[url];
  waiting.push_back({&img, img.Get()});
  if (waiting.size() > 1) return;
  WebUtils::Get(url, {kStatic, [url](bool ok, const std::string& bytes) {
                        ShowDownload(url, ok ? GT::SetSpriteByWeb(url, bytes) : Sprite());
                      }});
}

}  // namespace game
