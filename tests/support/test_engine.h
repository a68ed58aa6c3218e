#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/memory_disk.h"

namespace support {

/// A real engine over a disk in memory, stepped by hand. An error line that the test does not take fails the test.
class TestEngine {
 public:
  MemoryDisk disk;
  float frameTime = 1.0f / 60;
  std::filesystem::path programFolder = engine::FindProgramFolder();  ///< Counts from the next restart.

  explicit TestEngine(uint64_t seed = 1) : seed_(seed) { Start(); }
  ~TestEngine();

  void Step(int frames = 1);
  /// Steps through that much real time.
  void Run(float seconds);
  /// Steps until the condition holds; false if it still does not after `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  /// Quits, and starts a fresh engine over the same disk.
  void Restart();
  /// The same without the quit notice.
  void CrashAndRestart();

  /// The lines logged since they were last taken.
  std::vector<std::string> TakeErrors() { return Take(engine::log::Level::Error); }
  std::vector<std::string> TakeWarnings() { return Take(engine::log::Level::Warning); }
  std::vector<std::string> TakeInfos() { return Take(engine::log::Level::Info); }

 private:
  void Start();
  std::vector<std::string> Take(engine::log::Level level) { return std::exchange(lines_[level], {}); }

  uint64_t seed_;
  std::map<engine::log::Level, std::vector<std::string>> lines_;
  std::optional<engine::Engine> engine_;
};

/// The fixture of most tests.
class EngineTest : public testing::Test, public TestEngine {
 protected:
  using TestEngine::Run;
};

/// Adds a `T` to a new object, and lets `setUp` fill it in before it is created.
template <class T>
T& Make(const std::function<void(T&)>& setUp = [](T&) {}) {
  const engine::Prefab prefab("Test object", [&](engine::SceneObject& root) { setUp(root.Add<T>()); });
  return *engine::Instantiate(prefab).Get<T>();
}

/// Matches a `Vec2` or `Vec3` within a distance of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace support

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm
