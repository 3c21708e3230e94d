#pragma once

#include <string>
#include <vector>

#include "support/UiDriver.h"

namespace game::test {

/// What stands behind a gallery entry.
enum class Setting {
  /// A blank scene, and no server.
  Blank,
  /// Logged in to the local server as the established company.
  Established,
  /// Logged in as a company one minute old.
  NewCompany,
};

/// One window or page in one state. `show` opens it; the window on top is then inspected (the scene when
/// there is none) and its picture is saved as build/screens/<name>.png.
struct GalleryEntry {
  std::string name;
  Setting setting;
  void (*show)(UiDriver&);
};

std::vector<GalleryEntry>& Gallery();

std::unique_ptr<UiDriver> Prepare(Setting setting);

}  // namespace game::test

/// Adds an entry. The body that follows opens the window, and has the UiDriver as `driver`.
#define GALLERY(name, setting)                                                                         \
  static void Show##name(::game::test::UiDriver&);                                                     \
  [[maybe_unused]] static const bool kListed##name =                                                   \
      (::game::test::Gallery().push_back({#name, ::game::test::Setting::setting, &Show##name}), true); \
  static void Show##name([[maybe_unused]] ::game::test::UiDriver& driver)
