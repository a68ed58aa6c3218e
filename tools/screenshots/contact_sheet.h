#pragma once

#include "engine/scene/component.h"

namespace engine {
class DrawList;
}

namespace screenshots {

/// Covers the screen with every creature, a column to a rarity, and a row of the skins below them.
class ContactSheet : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  void Draw(engine::DrawList& list);
};

}  // namespace screenshots
