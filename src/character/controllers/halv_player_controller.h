#pragma once

#include "character/controllers/player_controller.h"

namespace character {

/// The controller of the yard's figure: the shared inputs, letting go of a ledge, and attacking.
class HalvPlayerController : public PlayerController {
 public:
  bool Drop = false;
  bool Attack = false;
  bool Hit = false;

  /// Always false; whether the character carries something is in the scheduler's record.
  bool IsCarry() const { return false; }

  void ResetActions() override;
  void LegacyInput() override {}

  void OnHit();
  void OnCarry() { SetCarrying(true); }
  void StopCarry() { SetCarrying(false); }

 protected:
  bool* ButtonField(std::string_view message) override;
  void CopyActions(CharacterActions& actions) const override;

 private:
  void SetCarrying(bool carrying);
};

}  // namespace character
