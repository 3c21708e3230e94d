/*
 * Saves the seeds of whichever target it is linked with, and ends the process on a failed check so
 * that libFuzzer records the input.
 */
#include "Seeds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace game::fuzz {

void WriteSeeds(const std::string& folder) {
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& seed : Seeds()) {
    std::ofstream(std::filesystem::path(folder) / ("seed-" + std::to_string(number++)), std::ios::binary)
        << seed;
  }
}

void Require(bool holds, std::string_view what) {
  if (holds) return;
  // A string_view need not end in a null, so its length goes along as the precision.
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace game::fuzz

#ifdef DAWNPORT_LIBFUZZER
// Lets scripts/fuzz take the seeds from the libFuzzer build itself: `fuzz-frame --write-seeds FOLDER`.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc == 3 && std::string_view((*argv)[1]) == "--write-seeds") {
    game::fuzz::WriteSeeds((*argv)[2]);
    // Exits before any fuzzing starts.
    std::exit(0);
  }
  return 0;
}
#endif
