/*
 * Measures a late-game scene in three ways: the time and allocations of a frame without drawing,
 * the heap in use as game time goes on, and the time and draw counts of drawn frames from five
 * viewpoints. The replaced global operator new counts its calls, and the first benchmark compares
 * that count before and after a step. Each benchmark builds its scene before its timed loop, so
 * loading stays out of the times.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/player/player_control.h"
#include "late_game_scene.h"
#include "support/test_screen.h"

namespace {

std::atomic<int64_t> allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

namespace bench {
namespace {

constexpr double kMebibyte = 1 << 20;

void FrameWithoutDrawing(benchmark::State& state) {
  LateGameScene scene;
  int64_t quietFrames = 0;
  for ([[maybe_unused]] auto turn : state) {
    const int64_t before = allocations;
    scene.Step();
    // Adds one when the step made no call to operator new; 17,100 such frames of 18,000 give 0.95.
    quietFrames += allocations == before;
  }
  state.counters["frames_without_allocation"] = static_cast<double>(quietFrames) / state.iterations();
}
BENCHMARK(FrameWithoutDrawing)->Iterations(18'000)->Unit(benchmark::kMillisecond);

void HeapOverAnHour(benchmark::State& state) {
  LateGameScene scene;
  const auto heapAfter = [&](float minutes) {
    scene.Run(60 * minutes);
    // What the test support keeps in memory would otherwise count towards the game's heap.
    scene.disk.files.clear();
    scene.TakeInfos();
    return static_cast<double>(mallinfo2().uordblks) / kMebibyte;
  };
  for ([[maybe_unused]] auto turn : state) {
    // The calls carry on in one scene: 10, then 10 + 30 = 40, then 40 + 30 = 70 minutes, on top of
    // the minute that the scene's constructor runs. A second iteration would start at 70, so the
    // count is fixed at one.
    state.counters["MiB_at_10_minutes"] = heapAfter(10);
    state.counters["MiB_at_40_minutes"] = heapAfter(30);
    state.counters["MiB_at_70_minutes"] = heapAfter(30);
  }
}
BENCHMARK(HeapOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);

/// The player stands at `place`, which is measured from the front of its base unless it lies on the course.
/// With TIDEHAUL_BENCH_PICTURES set to a folder, each view also leaves a picture of its last frame there.
void FrameWithDrawing(benchmark::State& state, std::string_view view, engine::Vec3 place, float turn) {
  LateGameScene scene;
  auto& player = *LateGameScene::Player().Get<game::PlayerControl>();
  // A z of -14 is not below -40, so that view is measured from the base; the two at -49 are taken
  // as they stand.
  const bool onTheCourse = place.z < -40;
  player.Mover().SetPosition(onTheCourse ? place : player.Warehouse->Object().Position() + place);
  scene.TurnCamera(turn);

  support::TestScreen screen;
  // Drawn before the timed loop, so the cost of the first frames stays out of the result.
  for (int frame = 0; frame < 30; ++frame) {
    scene.Step();
    screen.Draw();
  }
  host::DrawCounts most;
  for ([[maybe_unused]] auto frame : state) {
    scene.Step();
    screen.DrawAhead();
    most = {std::max(most.drawCalls, screen.counts.drawCalls), std::max(most.triangles, screen.counts.triangles)};
  }
  if (const char* folder = std::getenv("TIDEHAUL_BENCH_PICTURES"))
    screen.Capture().Save(std::filesystem::path(folder) / fmt::format("{}.png", view));
  state.counters["draw_calls"] = most.drawCalls;
  state.counters["triangles"] = static_cast<double>(most.triangles);
}

void Drawn(benchmark::internal::Benchmark* run) { run->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(FrameWithDrawing, at_the_spawn, "at_the_spawn", {0, 0, 1}, 0)->Apply(Drawn);
BENCHMARK_CAPTURE(FrameWithDrawing, inside_the_base, "inside_the_base", {0, 0, 14}, 0)->Apply(Drawn);
BENCHMARK_CAPTURE(FrameWithDrawing, facing_the_bases, "facing_the_bases", {0, 0, -14}, 180)->Apply(Drawn);
BENCHMARK_CAPTURE(FrameWithDrawing, in_a_shelter, "in_a_shelter", {0, -2.4f, -49}, 0)->Apply(Drawn);
BENCHMARK_CAPTURE(FrameWithDrawing, looking_home, "looking_home", {0, -2.4f, -49}, 180)->Apply(Drawn);

}  // namespace
}  // namespace bench
