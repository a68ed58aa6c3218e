#include "engine/scene/scene_loader.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {

void SceneLoader::Load(std::string_view name) {
  if (!builders_.contains(name)) throw std::invalid_argument("there is no scene \"" + std::string(name) + '"');
  pending_ = PendingLoad{std::string(name), kReady};
}

void SceneLoader::LoadInBackground(std::string_view name) {
  Load(name);
  pending_->progress = 0;
  pending_->held = true;
}

void SceneLoader::AllowActivation() {
  if (pending_) pending_->held = false;
}

void SceneLoader::Advance() {
  if (!pending_) return;
  // Scenes are built from memory, so there is nothing to wait for but the frame.
  const bool wasReady = std::exchange(pending_->progress, kReady) == kReady;
  if (!wasReady || pending_->held) return;
  activeName_ = std::exchange(pending_, std::nullopt)->name;
  CurrentScene().Replace(builders_.at(activeName_));
}

}  // namespace engine
