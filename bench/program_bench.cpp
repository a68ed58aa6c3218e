/*
 * Times the game as a separate process on a late-game record and reports its peak memory.
 * LateGamePreferences makes the preferences file in memory once, and each iteration writes it to a
 * new folder, so what one run saves does not reach the next. A nonzero exit code ends the
 * benchmark with an error.
 */
#include <benchmark/benchmark.h>

#include "support/game_test.h"
#include "support/late_game.h"
#include "support/process.h"

namespace bench {
namespace {

std::string LateGamePreferences() {
  support::TestEngine engine;
  engine::Preferences().SetText(foundation::SaveDataManager::SaveKey, support::LateGameRecord().ToJson());
  engine::Preferences().Flush();
  return engine.disk.files.at(engine::PreferenceStore::kFileName);
}

/// The real program from its start to its exit. These run first: a child's peak memory includes its parent's at the
/// fork.
void Program(benchmark::State& state, const std::vector<std::string>& options) {
  const std::string preferences = LateGamePreferences();
  for ([[maybe_unused]] auto turn : state) {
    const support::ScratchFolder folder;
    folder.Write(engine::PreferenceStore::kFileName, preferences);
    const support::Process::Ending ending = support::Process(support::GameCommand(folder, options)).Wait();
    if (ending.exitCode != 0) return state.SkipWithError("the program failed");
    state.counters["peak_MiB"] = ending.peakMebibytes;
  }
}

// Wall-clock time, because the work is done in a child process, whose CPU time is not the
// benchmark's own.
void Timed(benchmark::internal::Benchmark* run) { run->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Program, first_frame, {"--frames", "1"})->Apply(Timed);
BENCHMARK_CAPTURE(Program, two_seconds_drawn, {"--frames", "120"})->Apply(Timed);
BENCHMARK_CAPTURE(Program, five_minutes_headless, {"--frames", "18000", "--headless"})->Apply(Timed);

}  // namespace
}  // namespace bench
