/*
 * Changes hit points and then tells listeners; on a deadly blow the death events come before
 * OnHealthChanged.
 */
#include "character/components/health.h"

namespace character {

void Health::Damage(int damagePoints) {
  _currentHP = std::max(_currentHP - damagePoints, 0);
  if (_currentHP == 0) {
    OnDead.Raise();
    OnCharacterDeath.Raise();
  }
  OnHealthChanged.Raise();
}

void Health::RestoreHealth(int hp) {
  // Never heals past the maximum: at 80 of 100, restoring 50 adds 20.
  _currentHP += std::min(hp, MaxHealthPoints - _currentHP);
  OnHealthChanged.Raise();
}

void Health::RestoreFullHealth() {
  _currentHP = MaxHealthPoints;
  OnHealthChanged.Raise();
}

}  // namespace character
