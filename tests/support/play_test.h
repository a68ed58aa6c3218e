#pragma once

#include "support/game_test.h"
#include "support/pilot.h"

namespace support {

/// The whole game, with a pilot at the controls.
class PlayTest : public GameTest {
 protected:
  Pilot pilot{*this};

  static game::PlayerControl& Control() { return Pilot::Player(); }
};

}  // namespace support
