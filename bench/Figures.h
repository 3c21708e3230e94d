#pragma once

#include <map>
#include <string>

// What the parts of the bench measure, by name: seconds, or bytes for memory.
namespace game::bench {

using Measures = std::map<std::string, double>;

/// Decoding and applying messages of 10,000 and 100,000 records, with Google Benchmark.
Measures MeasureCodec(int argc, char** argv);

/// Where the game's side finds the server, "http://127.0.0.1:port"; without it, the side starts one of its
/// own.
constexpr char kServerVariable[] = "DAWNPORT_BENCH_SERVER";

/// Runs in a process of its own: the bare window, or the game against the local server in another.
Measures MeasureBareWindow(int argc, char** argv);
Measures MeasureGame(int argc, char** argv);

/// The process's processor time and its resident memory.
double ProcessorSeconds();
double ResidentBytes();

}  // namespace game::bench
