#pragma once

#include <string>
#include <vector>

#include "art/palette/slot_colors.h"
#include "engine/scene/scene_object.h"

namespace art {

/// An authoring tool that colours, all at once, the slots of a tree that share a material. It never acts by itself.
class MaterialGroupPaletteController : public engine::Component {
 public:
  enum class GroupMode { ByMaterialAsset, ByMaterialName };

  struct Group {
    struct Member {
      engine::Ref<engine::Renderer> renderer;
      size_t slot = 0;
    };

    engine::SharedMaterial material;  ///< That of its first member.
    std::vector<Member> members;
    engine::Color color = engine::kWhite;
    int paletteIndex = -1;         ///< One that the palette has replaces `color`.
    std::string propertyOverride;  ///< Empty for "_BaseColor".
  };

  engine::Ref<engine::SceneObject> root;  ///< If empty, its own object.
  bool includeInactive = true;
  GroupMode groupMode = GroupMode::ByMaterialAsset;
  bool preserveMaterialAlpha = false;
  std::vector<std::string> hexPalette{"#FFFFFF", "#FF0000", "#00FF00", "#0000FF",
                                      "#FFFF00", "#FF00FF", "#00FFFF", "#808080"};
  std::vector<Group> groups;

  /// Gathers the slots of every renderer but particle effects. A group that is found again keeps its choices.
  void ScanChildren();
  void ApplyNow();
  /// Shows the colours after an edit, unless the component runs.
  void Validate();

 private:
  Group& GroupOf(const engine::SharedMaterial& material);
  engine::Color ColorOf(const Group& group) const;
};

}  // namespace art
