/*
 * Redraws the bar on each health change while enabled; 50 of 200 hit points fill a quarter.
 */
#include "character/components/health_bar_ui.h"

namespace character {

void HealthBarUI::OnEnable() {
  if (!healthBar) return;
  characterHealth->OnHealthChanged.Add(this, &HealthBarUI::UpdateBar);
  // Shows the present value at once instead of waiting for the next change.
  UpdateBar();
}

void HealthBarUI::OnDisable() {
  if (characterHealth) characterHealth->OnHealthChanged.RemoveAll(this);
}

void HealthBarUI::UpdateBar() {
  healthBar->fill.amount = engine::InverseLerp(0, characterHealth->MaxHP(), characterHealth->CurrentHP());
}

}  // namespace character
