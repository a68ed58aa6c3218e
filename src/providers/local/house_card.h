#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/prefab.h"

namespace providers {

/// A placeholder on screen in place of an advertisement or the consent form. The game's content gives it its look.
class HouseCard : public engine::Component {
 public:
  engine::Event<> tapped;     ///< The card itself; on the consent form, its yes button.
  engine::Event<> dismissed;  ///< The close button; on the consent form, its no button.

  /// Each of these matters to some kinds of card only.
  virtual void SetCaption(std::string_view /*caption*/) {}
  virtual void SetSecondsLeft(int /*seconds*/) {}
  /// From (0, 0), the bottom left corner of the screen, to (1, 1).
  virtual void SetPlace(engine::Vec2 /*place*/) {}
  virtual void SetBackground(engine::Color /*color*/) {}
};

/// Each has a `HouseCard` on its root.
struct HouseCardPrefabs {
  engine::Prefab fullScreen, banner, rectangle, consentForm;
};

/// Puts a card on screen, where it stays through scene loads.
inline HouseCard& OpenCard(const engine::Prefab& prefab) {
  engine::SceneObject& object = engine::Instantiate(prefab);
  object.KeepAcrossScenes();
  return *engine::Ref<HouseCard>(object.Get<HouseCard>());
}

}  // namespace providers
