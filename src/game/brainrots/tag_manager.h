#pragma once

#include <vector>

#include "engine/graphics/camera.h"

namespace game {

/// Keeps its object upright and readable from the camera. The `TagManager` must exist when it is enabled.
class TagControl : public engine::Component {
 public:
  /// Leaves a tag straight above or below the camera as it is.
  void RotateToCamera(engine::Vec3 camera);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A tag that may be enabled before the manager exists: it tries again a second later.
class TagControlDelay : public TagControl {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine RegisterLater();
};

/// Turns all the tags in one pass after each frame.
class TagManager : public engine::Component {
 public:
  static inline engine::Ref<TagManager> Global;

  void Register(TagControl& tag) { tags.emplace_back(tag); }
  void Unregister(TagControl& tag);

 protected:
  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  engine::Ref<engine::Camera> cam;
  std::vector<engine::Ref<TagControl>> tags;
};

}  // namespace game
