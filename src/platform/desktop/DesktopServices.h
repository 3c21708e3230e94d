#pragma once

#include <filesystem>
#include <string>

#include "platform/Platform.h"

namespace game::platform {

/// The services of a desktop computer, keeping their files in `dataFolder`, which must exist.
/// Each data folder counts as a device of its own.
Services DesktopServices(const std::filesystem::path& dataFolder, const std::string& packageIdentifier);

}  // namespace game::platform
