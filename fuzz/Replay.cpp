// Runs a fuzz target without libFuzzer, for the tests: over its seeds, then over inputs made from them by a
// seeded generator, so that every run with the same seed tries the same inputs. Named files are run as they
// are, which replays what a long run of scripts/fuzz has kept.
//
//   fuzz-frame [--runs N] [--seed S] [FILE...]
//   fuzz-frame --write-seeds FOLDER

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Seeds.h"

namespace {

using game::fuzz::Seeds;

// Caps generated inputs only; seeds and named files run at full length.
constexpr std::size_t kMaxLength = 8192;

// The input being run, for the signal handler, which can be passed no argument of its own. Null
// between runs, so that a signal raised outside the target writes no file.
const std::string* running = nullptr;

/// Keeps the input that stopped the run in the working folder, where libFuzzer would keep it too.
extern "C" void KeepCrashingInput(int signal) {
  // Uses open and write because a signal handler may call them, unlike stdio or anything that
  // allocates. O_TRUNC replaces the input of an earlier crash.
  constexpr char kPath[] = "crash-input";
  if (running) {
    const int file = open(kPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0 && write(file, running->data(), running->size()) >= 0) {
      constexpr char kNote[] = "the input is kept in crash-input\n";
      (void)!write(STDERR_FILENO, kNote, sizeof kNote - 1);
    }
  }
  // With the default action back, raising the signal again ends the process by that signal, so
  // that its parent still sees a crash and not an ordinary exit.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Run(const std::string& input) {
  // Holds the address, not a copy, so the input must outlive the call.
  running = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  running = nullptr;
}

/// Turns seeds into inputs as a fuzzer's first mutations would: flipped, overwritten, inserted, removed and
/// repeated bytes, the borders of numbers, cuts, and pieces of other seeds.
class Mutator {
 public:
  // What a seed yields depends on the number and order of the draws: adding a seed, a border or a
  // call of Below changes the inputs that follow.
  Mutator(std::uint64_t seed, std::vector<std::string> seeds) : random_(seed), seeds_(std::move(seeds)) {}

  std::string Next() {
    // A copy, so the seeds stay as they were. There must be at least one seed, for Below(0) gives
    // 0 and would index an empty list.
    std::string input = seeds_[Below(seeds_.size())];
    // One to eight mutations, each working on the result of the one before.
    const std::size_t steps = 1 + Below(8);
    for (std::size_t i = 0; i < steps; ++i) Mutate(input);
    if (input.size() > kMaxLength) input.resize(kMaxLength);
    return input;
  }

 private:
  // A number from 0 to bound - 1. Zero is handled apart, since the remainder by zero is undefined.
  std::size_t Below(std::size_t bound) {
    return bound == 0 ? 0 : static_cast<std::size_t>(random_() % bound);
  }
  char Byte() { return static_cast<char>(random_()); }

  void Mutate(std::string& input) {
    static constexpr std::string_view kBorders[] = {"\x00",
                                                    "\xFF",
                                                    "\x7F",
                                                    "\x80",
                                                    "\xFF\xFF\xFF\x7F",
                                                    "\x00\x00\x00\x80",
                                                    "\xFF\xFF\xFF\xFF",
                                                    "\x01\x00\x00\x00",
                                                    "0",
                                                    "-1",
                                                    "2147483648",
                                                    "-2147483649",
                                                    "1e39",
                                                    "nan",
                                                    "inf",
                                                    "|",
                                                    ",",
                                                    "\n",
                                                    "x",
                                                    "/",
                                                    "#",
                                                    "<",
                                                    ">",
                                                    "&",
                                                    "<b>",
                                                    "</color>",
                                                    "<color=#FF0000>",
                                                    "\"",
                                                    "{",
                                                    "}",
                                                    "\xE6\x99\xA8"};
    // One past the last byte is allowed, so that an insertion can also append: a length of 3 gives
    // 0 to 3.
    const std::size_t at = Below(input.size() + 1);
    switch (Below(8)) {
      case 0:
        // Flips one bit: 'a' (0x61) with a shift of 1 becomes 'c' (0x63). An empty input, which a
        // cut can leave, has no byte to flip.
        if (!input.empty()) input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
        break;
      case 1:
        if (!input.empty()) input[Below(input.size())] = Byte();
        break;
      case 2:
        input.insert(at, 1 + Below(4), Byte());
        break;
      case 3:
        // erase stops at the end: at 5 in 8 bytes, a count of 16 removes 3.
        input.erase(at, 1 + Below(16));
        break;
      case 4: {
        const std::string_view border = kBorders[Below(std::size(kBorders))];
        input.insert(at, border.data(), border.size());
        break;
      }
      case 5:
        // Never lengthens the input, and may empty it.
        input.resize(Below(input.size() + 1));
        break;
      case 6: {
        const std::string& other = seeds_[Below(seeds_.size())];
        const std::size_t from = Below(other.size() + 1);
        // Stays within the other seed: of 10 bytes, from 7, it takes 0 to 3.
        input.insert(at, other, from, Below(other.size() - from + 1));
        break;
      }
      default:
        // substr copies the piece before the insertion moves it: "abcd" at 1 with length 2 becomes
        // "abcbcd".
        if (at < input.size()) input.insert(at, input.substr(at, 1 + Below(32)));
        break;
    }
  }

  std::mt19937_64 random_;
  std::vector<std::string> seeds_;
};

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

int main(int argc, char** argv) {
  // Set before any input runs. SIGABRT also covers failed assertions and uncaught exceptions.
  std::signal(SIGABRT, KeepCrashingInput);
  std::signal(SIGSEGV, KeepCrashingInput);
  long runs = 10000;
  std::uint64_t seed = 1;
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option without its value falls through to the file names.
    if (arg == "--write-seeds" && i + 1 < argc) {
      game::fuzz::WriteSeeds(argv[++i]);
      return 0;
    }
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::stol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::stoull(argv[++i]);
    } else {
      files.push_back(argv[i]);
    }
  }

  // Named files replace the seeds and the generated inputs, so --runs and --seed have no effect
  // here.
  if (!files.empty()) {
    for (const char* path : files) Run(ReadFile(path));
    std::printf("ran %zu files\n", files.size());
    return 0;
  }
  const std::vector<std::string> seeds = Seeds();
  for (const std::string& input : seeds) Run(input);
  Mutator mutator(seed, seeds);
  // The temporary string lives until Run returns, as the pointer in running needs.
  for (long i = 0; i < runs; ++i) Run(mutator.Next());
  std::printf("ran %zu seeds and %ld generated inputs from seed %llu\n", seeds.size(), runs,
              static_cast<unsigned long long>(seed));
  return 0;
}
