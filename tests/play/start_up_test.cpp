#include "game/hud/in_game_ui.h"
#include "support/game_test.h"

namespace {

using StartUp = support::GameTest;

TEST_F(StartUp, LeadsThroughTheLoadingScreenToTheDisplayAndTheBanner) {
  Play();
  EXPECT_TRUE(IsOpen<game::InGameUI>());
  EXPECT_TRUE(support::FindElement("Banner card"));
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
