/*
 * Owns the engine under test, steps it by fixed frames and keeps its log lines by level. The disk,
 * seed and kept lines outlive a restart, so errors from before it still count at the end.
 */
#include "support/test_engine.h"

namespace support {

TestEngine::~TestEngine() {
  // The engine goes first, so that errors logged while it shuts down are checked too.
  engine_.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged that the test did not expect.";
}

void TestEngine::Start() {
  const auto keep = [this](engine::log::Level level, std::string_view line) { lines_[level].emplace_back(line); };
  engine_.emplace(engine::EngineSetup{.disk = disk, .seed = seed_, .log = keep, .programFolder = programFolder});
}

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->RunFrame(frameTime);
}

void TestEngine::Run(float seconds) { Step(static_cast<int>(std::lround(seconds / frameTime))); }

bool TestEngine::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and once more after the last.
  for (auto left = std::lround(seconds / frameTime); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void TestEngine::Restart() {
  engine_->Quit();
  CrashAndRestart();
}

void TestEngine::CrashAndRestart() {
  engine_.reset();
  Start();
}

}  // namespace support
