/*
 * Keeps the list of gallery entries and readies the driver that an entry's setting calls for.
 */
#include "gallery/Gallery.h"

#include "shell/GT.h"
#include "support/Journey.h"

namespace game::test {

std::vector<GalleryEntry>& Gallery() {
  // Made on the first call, because GALLERY adds entries from other files during static
  // initialisation, whose order between files is not fixed.
  static std::vector<GalleryEntry> entries;
  return entries;
}

std::unique_ptr<UiDriver> Prepare(Setting setting) {
  if (setting == Setting::Blank) {
    auto driver = std::make_unique<UiDriver>();
    driver->ShowBlankScene();
    return driver;
  }
  auto journey = std::make_unique<Journey>();
  journey->UseBlankMainScene();
  if (setting == Setting::Established) {
    journey->StartAsEstablished();
  } else {
    journey->StartAsNewCompany();
    journey->Skip(kSecondsPerMinute);
  }
  journey->AwaitToasts();
  return journey;
}

}  // namespace game::test
