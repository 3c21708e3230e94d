#include "gallery/Gallery.h"

namespace game::test {

std::vector<GalleryEntry>& Gallery() {
  static std::vector<GalleryEntry> entries;
  return entries;
}

std::unique_ptr<UiDriver> Prepare(Setting setting) {
  (void)setting;
  auto driver = std::make_unique<UiDriver>();
  driver->ShowBlankScene();
  return driver;
}

}  // namespace game::test
