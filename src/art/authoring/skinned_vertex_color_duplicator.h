#pragma once

#include <vector>

#include "engine/graphics/jointed_renderer.h"

namespace art {

/// An authoring tool that bakes one colour for each slot into a copy of the figure on its object. Without a figure
/// there it does nothing, and it never acts by itself.
class SkinnedVertexColorDuplicator : public engine::Component {
 public:
  std::vector<engine::Color> submeshColors;

  /// Gives the list one entry for each slot of the model; new and transparent black ones become white.
  void SyncSubmeshColorsWithRenderer();
  void FillColorFromMaterialSlot(int slotIndex);
  /// A sibling with the same bones, standing as they do now, and the coloured model; null without a figure.
  engine::SceneObject* CreateColoredCopy();

 private:
  engine::JointedRenderer* Figure() const;
  engine::SharedModel Colored(const engine::Model& model) const;
};

}  // namespace art
