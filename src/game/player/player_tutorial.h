#pragma once

#include <optional>

#include "engine/graphics/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace game {

class BrainrotControl;
class WarehouseControl;

/// Draws a line from the player to where the tutorial wants it next.
class PlayerTutorial : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;  ///< On an object of its own. Its first point is the target.

  void CompleteTut();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  /// Keeps `brControl` on a Common brainrot that can be taken.
  engine::Routine CheckTargetRoutine();
  bool HasTarget() const;
  void PointAt(std::optional<engine::Vec3> target);

  engine::Ref<BrainrotControl> brControl;
  engine::Ref<WarehouseControl> playerWarehouse;
  engine::Ref<engine::SceneObject> shopSpeed;
  engine::TaskHandle search_;
};

}  // namespace game
