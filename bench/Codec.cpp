// The codec's figures. A message of the order book's table stands for a big reply; its records differ in
// every field, as those of a real book do.

#include <benchmark/benchmark.h>

#include "Figures.h"
#include "base/Log.h"
#include "core/GameClient.h"
#include "proto/DBTables.h"
#include "proto/Mirror.pb.h"
#include "shell/Records.h"

namespace game::bench {
namespace {

std::string MessageOf(int records) {
  Msg msg(Cmd::MarketLoadAll);
  for (int id = 1; id <= records; ++id) {
    wire::Put(msg, wire::Market{.Id = id,
                                .Cid = id % 997,
                                .Gid = id % 61,
                                .Quality = id % 5,
                                .Price = 1.5F + static_cast<float>(id % 1000) / 8,
                                .Num = 10 + id % 500});
  }
  return msg.Msg2Bytes();
}

const std::string& Bytes(int records) {
  static std::map<int, std::string> made;
  auto [entry, isNew] = made.try_emplace(records);
  if (isNew) entry->second = MessageOf(records);
  return entry->second;
}

void Parse(benchmark::State& state) {
  const std::string& bytes = Bytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    wire::mirror::Msg mirror;
    benchmark::DoNotOptimize(mirror.ParseFromString(bytes));
  }
}

/// What the receive task does.
void Decode(benchmark::State& state) {
  const std::string& bytes = Bytes(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Msg::Bytes2Msg(bytes));
}

/// What the main thread does with the decoded message.
void Apply(benchmark::State& state) {
  EnrolRecordTables();
  const Msg decoded = *Msg::Bytes2Msg(Bytes(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    Msg msg = decoded;
    state.ResumeTiming();
    GameClient::Dispatch(msg);
  }
}

/// Keeps each run's time per iteration under its name.
class Collector : public benchmark::BenchmarkReporter {
 public:
  explicit Collector(Measures& measures) : measures_(measures) {}
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // In the unit of the benchmark, seconds.
      measures_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

 private:
  Measures& measures_;
};

}  // namespace

Measures MeasureCodec(int argc, char** argv) {
  const Log::Sink quiet = Log::SetSink([](Log::Level, std::string_view) {});
  for (const int records : {10'000, 100'000}) {
    benchmark::RegisterBenchmark(("parse/" + std::to_string(records)).c_str(), Parse)
        ->Arg(records)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark(("decode/" + std::to_string(records)).c_str(), Decode)
        ->Arg(records)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark(("apply/" + std::to_string(records)).c_str(), Apply)
        ->Arg(records)
        ->Unit(benchmark::kSecond);
  }
  benchmark::Initialize(&argc, argv);
  Measures measures;
  Collector collector(measures);
  benchmark::RunSpecifiedBenchmarks(&collector);
  Log::SetSink(quiet);
  // Google Benchmark names a run after its argument too.
  Measures named;
  for (const auto& [name, seconds] : measures)
    named[name.substr(0, name.find('/', name.find('/') + 1))] = seconds;
  return named;
}

}  // namespace game::bench
