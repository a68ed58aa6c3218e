#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace character {

/// Something that can be hurt.
class IDamage {
 public:
  virtual ~IDamage() = default;
  virtual void Damage(int damagePoints) = 0;
};

/// Hit points. Death is only an event: every blow that leaves none raises it again.
class Health : public engine::Component, public IDamage {
 public:
  int MaxHealthPoints = 100;
  engine::Event<> OnCharacterDeath;  ///< For a level's own wiring; raised after `OnDead`.
  engine::Event<> OnHealthChanged;
  engine::Event<> OnDead;

  int CurrentHP() const { return _currentHP; }
  int MaxHP() const { return MaxHealthPoints; }

  void Damage(int damagePoints) override;
  void RestoreHealth(int hp);
  void RestoreFullHealth();

 protected:
  void OnStart() override { RestoreFullHealth(); }

 private:
  int _currentHP = 100;
};

}  // namespace character
