#pragma once

#include "character/controllers/player_controller.h"

namespace character {

/// The controller of the game's player: the shared inputs, and the look-around mode of the skin booth.
class OrvelPlayerController : public PlayerController {
 public:
  bool LookAround = false;

  void LegacyInput() override;

 protected:
  bool* ButtonField(std::string_view message) override;
  void CopyActions(CharacterActions& actions) const override;
};

}  // namespace character
