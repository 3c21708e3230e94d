// Measures the figures of the game's speed and memory, each against what it is compared with, in the same
// run, and prints one line per figure with both sides, the limit and "ok" or "MISS". Exits with 1 on a miss.
//
//   dawnport-bench [GOOGLE BENCHMARK OPTION...]   all figures; the windows need a display with OpenGL
//   dawnport-bench --bare | --game [CYCLES]      one side, in a process of its own, as "name value" lines
//   dawnport-bench --codec [GOOGLE BENCHMARK OPTION...]   the codec's measures alone, in the same form
//   dawnport-bench --server FOLDER               the local server that the game's side plays against
// DAWNPORT_BENCH_CYCLES sets how often every window is opened for the memory figure, 200 by default.

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "Server.h"

namespace game::bench {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  double resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

namespace {

using Clock = std::chrono::steady_clock;

/// Runs this program in one of its one-sided modes, and reads its measures. The process's start is taken
/// here, and its first frame when it says so.
Measures MeasureInChild(const std::string& self, const std::string& mode) {
  const Clock::time_point started = Clock::now();
  FILE* child = popen((self + " " + mode).c_str(), "r");
  if (!child) throw std::runtime_error("cannot start " + mode);
  Measures measures;
  char line[512];
  while (std::fgets(line, sizeof line, child)) {
    char name[256];
    double value = 0;
    if (std::sscanf(line, "%255s %lf", name, &value) != 2) continue;
    if (std::string(name) == "first-frame") {
      measures["start"] = std::chrono::duration<double>(Clock::now() - started).count();
    } else {
      measures[name] = value;
    }
  }
  if (pclose(child) != 0) throw std::runtime_error(mode + " failed");
  return measures;
}

/// How long the processor is watched, idle and while panning; Screens.cpp says the same.
constexpr int kProcessorSeconds = 3;

class Report {
 public:
  /// One figure: `measured` against `basis`, within `limit` times it.
  void Figure(const std::string& what, double measured, double basis, double limit, const char* unit) {
    const double ratio = measured / basis;
    const bool ok = ratio <= limit;
    missed_ = missed_ || !ok;
    fmt::print("{:<62} {:>10.4g} {:<3} / {:>10.4g} {:<3} = {:>7.3f}x  limit {:>5.2f}x  {}\n", what, measured,
               unit, basis, unit, ratio, limit, ok ? "ok" : "MISS");
  }
  bool Missed() const { return missed_; }

 private:
  bool missed_ = false;
};

double At(const Measures& measures, const std::string& name) {
  const auto found = measures.find(name);
  if (found == measures.end()) throw std::runtime_error("nothing measured of " + name);
  return found->second;
}

int MeasureAll(int argc, char** argv) {
  const std::string self = argv[0];
  const Measures codec = MeasureCodec(argc, argv);
  const Measures bare = MeasureInChild(self, "--bare");
  const char* cycles = std::getenv("DAWNPORT_BENCH_CYCLES");
  // The server runs apart, and is listening before the game starts: the figures are the client's.
  const ServerProcess server(self);
  setenv(kServerVariable, server.WebHost().c_str(), 1);
  const Measures game = MeasureInChild(self, std::string("--game ") + (cycles ? cycles : "200"));

  Report report;
  constexpr const char* kMs = "ms";
  const auto ms = [](double seconds) { return seconds * 1000; };
  const double decodeApply10k = At(codec, "decode/10000") + At(codec, "apply/10000");
  const double decodeApply100k = At(codec, "decode/100000") + At(codec, "apply/100000");
  report.Figure("decoding and applying 10,000 records, against ParseFromString", ms(decodeApply10k),
                ms(At(codec, "parse/10000")), 3, kMs);
  report.Figure("  of which the main thread's share", ms(At(codec, "apply/10000")),
                ms(At(codec, "parse/10000")), 1, kMs);
  report.Figure("decoding and applying 100,000 records, against 10,000", ms(decodeApply100k),
                ms(decodeApply10k), 15, kMs);
  report.Figure("start to the drawn main scene, against the bare window's", ms(At(game, "start")),
                ms(At(bare, "start")), 3, kMs);
  report.Figure("a frame while panning the city of 56 plots, against bare", ms(At(game, "pan-frame")),
                ms(At(bare, "frame")), 4, kMs);
  report.Figure("first opening of the slowest window, against a bare frame", ms(At(game, "window-first")),
                ms(At(bare, "frame")), 10, kMs);
  report.Figure("reopening of the slowest window, against a bare frame", ms(At(game, "window-again")),
                ms(At(bare, "frame")), 3, kMs);
  report.Figure("filling and drawing 5,000 rows, against 50", ms(At(game, "rows-5000")),
                ms(At(game, "rows-50")), 4, kMs);
  report.Figure("memory with every window opened once, against bare", At(game, "memory-once") / 1e6,
                At(bare, "memory") / 1e6, 1.75, "MB");
  report.Figure("memory after 200 openings of every window, against 10", At(game, "memory-200") / 1e6,
                At(game, "memory-10") / 1e6, 1.05, "MB");
  report.Figure("processor time idle in the city, against panning", At(game, "idle-cpu"), At(game, "pan-cpu"),
                0.05, "s");
  fmt::print("  frames drawn in the {} s of each: {} idle, {} panning\n", kProcessorSeconds,
             At(game, "idle-frames"), At(game, "pan-frames"));
  return report.Missed() ? 1 : 0;
}

}  // namespace
}  // namespace game::bench

int main(int argc, char** argv) {
  using namespace game::bench;
  try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--server") return Serve(argc, argv);
    if (mode == "--bare" || mode == "--game" || mode == "--codec") {
      const Measures measures = mode == "--bare"   ? MeasureBareWindow(argc, argv)
                                : mode == "--game" ? MeasureGame(argc, argv)
                                                   : MeasureCodec(argc - 1, argv + 1);
      for (const auto& [name, value] : measures) std::printf("%s %.9g\n", name.c_str(), value);
      return 0;
    }
    return MeasureAll(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "dawnport-bench: %s\n", failure.what());
    return 2;
  }
}
