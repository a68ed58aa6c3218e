#pragma once

#include "character/components/health.h"
#include "engine/ui/ui_graphic.h"

namespace character {

/// Fills a bar as far as a character has hit points left.
class HealthBarUI : public engine::Component {
 public:
  engine::Ref<engine::UiGraphic> healthBar;
  engine::Ref<Health> characterHealth;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateBar();
};

}  // namespace character
