/*
 * Finds pictures and 3D templates by path, and keeps downloaded pictures in the same picture store
 * under the MD5 of their URL.
 */
#include <QCryptographicHash>

#include "base/Log.h"
#include "engine/Pictures.h"
#include "engine/controls/Image.h"
#include "engine/world/Prefab.h"
#include "shell/GT.h"

namespace game {

Sprite GT::LoadSprite(const std::string& res) {
  Sprite sprite = ui::Pictures::Find(res);
  // The empty sprite is still returned, so callers have to test it.
  if (!sprite) Log::Info("LoadSprite:null " + res);
  return sprite;
}

const world::Prefab* GT::LoadGameObj(const std::string& res) { return world::Prefabs::Find(res); }

Sprite GT::LoadSpriteByWeb(const std::string& url) { return ui::Pictures::Find(Md5(url)); }

Sprite GT::SetSpriteByWeb(const std::string& url, std::string_view bytes) {
  // The key must be made exactly as in LoadSpriteByWeb, or the picture would not be found again.
  return ui::Pictures::Decode(Md5(url), bytes);
}

std::string GT::Md5(std::string_view str) {
  return QCryptographicHash::hash(QByteArrayView(str), QCryptographicHash::Md5).toHex().toStdString();
}

void GT::ResetSprite(ui::Image& image) { image.UseNativeSize(); }

}  // namespace game
