#pragma once

#include "game/brainrots/brainrot_control.h"
#include "support/game_test.h"
#include "support/pilot.h"

namespace support {

/// The record of a trained player whose base holds those brainrots; "" is a free slot.
foundation::SaveData Owner(std::vector<std::string> brainrots, int slots = 10, const foundation::Money& gold = 0);

/// The whole game, with a pilot at the controls, and short cuts to the situation that a test is about.
class PlayTest : public GameTest {
 protected:
  /// Open ground, where no brainrot spawns.
  static constexpr engine::Vec3 kOnThePlaza{0, 0, 14};
  static constexpr engine::Vec3 kOnTheCourse{-30, 0, -100};

  Pilot pilot{*this};

  /// `Play` with no waves, and no advertisement that the player has not asked for.
  void PlayInPeace(const foundation::SaveData& record = TrainedPlayer());
  /// Puts the player there, and lets the volumes notice.
  void Teleport(engine::Vec3 place);
  /// Launches a real wave that is about to reach the player.
  void SendWave();
  /// What a wave does to the player, without the wave and its push.
  static void Hit() { Control().WaveHit(Player(), engine::kZero); }

  static game::PlayerControl& Control() { return Pilot::Player(); }
  static game::WarehouseSlot& Slot(int index) { return *Pilot::Base().Slots().at(index); }
  static game::WarehouseControl& RivalBase();
  /// One of the catalogue, lying there.
  static game::BrainrotControl& Lay(std::string_view id, engine::Vec3 place);
  /// Empty while none shows.
  static std::string Prompt() { return FindElement("Prompt") ? TextOf("Prompt") : ""; }
};

}  // namespace support
