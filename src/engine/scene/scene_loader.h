#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Knows the scenes by name and swaps them between frames.
class SceneLoader {
 public:
  /// Makes the scene's objects with `CreateObject` and `Instantiate`; they come to life, in order, once it returns.
  using Builder = std::function<void()>;

  /// How far a load gets while its activation is held.
  static constexpr float kReady = 0.9f;

  void Register(std::string name, Builder build) { builders_[std::move(name)] = std::move(build); }

  /// The scene takes over at the start of the next frame. Throws for a name that is not registered.
  void Load(std::string_view name);
  void Reload() { Load(activeName_); }

  /// Loads over the next frames, and then waits at `kReady` for `AllowActivation`.
  void LoadInBackground(std::string_view name);
  void AllowActivation();
  /// Of the latest load; 1 once its scene is active.
  float Progress() const { return pending_ ? pending_->progress : 1; }

  /// Called by the engine before each frame. An exception from a scene's builder passes through.
  void Advance();

 private:
  struct PendingLoad {
    std::string name;
    float progress = 0;
    bool held = false;
  };

  std::map<std::string, Builder, std::less<>> builders_;
  std::optional<PendingLoad> pending_;
  std::string activeName_;
};

SceneLoader& Scenes();

}  // namespace engine
