#pragma once

#include <memory>
#include <string>

#include "catalog/brainrot_rarity.h"
#include "engine/audio/sound_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/picture.h"
#include "engine/scene/prefab.h"

namespace engine {
struct Avatar;
}

namespace catalog {

enum class ItemClass { None, Skin, Brainrot };

/// The definition of something that can be owned.
struct ItemSO {
  std::string name;  ///< The asset's own name, with "_" for blanks.
  std::string id;    ///< What the saved game stores.
  std::string displayName;
  std::string description;
  ItemClass itemClass = ItemClass::None;
  std::string tags;
  engine::Picture sprite;
  engine::Prefab prefab;  ///< Its model.
  int64_t goldValue = 0;
  int64_t gemValue = 0;
  int ads = 0;
  bool isStackable = false;
};

struct BrainrotSO : ItemSO {
  int64_t income = 0;  ///< A second in a slot, before the rebirth multiplier.
  BrainrotRarity rarity = BrainrotRarity::Common;
  engine::SoundClip audioClip;
};

struct SkinData : ItemSO {
  engine::SharedMaterial skinMaterial;
  std::shared_ptr<const engine::Avatar> skinAvatar;
  bool isDefault = false;  ///< Worn when none is chosen.
};

}  // namespace catalog
