/*
 * Follows the start of the game from the first frame to play, with services that answer, fail or
 * hang, with consent given or refused, and with the network gone. Boot begins the start and
 * FinishLoading carries it through, so a test can step in between to look or to answer.
 * GameControl::Global shows whether the game proper has been loaded.
 */
#include "engine/core/time.h"
#include "foundation/preferences/preference_service.h"
#include "game/bases/game_control.h"
#include "game/hud/in_game_ui.h"
#include "game/panels/no_internet_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using support::FindElement;
using testing::StartsWith;

class StartUp : public support::GameTest {
 protected:
  static void SetOnline(bool online) {
    engine::CurrentDevice().network = online ? engine::Network::LocalNetwork : engine::Network::NotReachable;
  }
};

TEST_F(StartUp, LeadsThroughTheLoadingScreenToTheDisplayAndTheBanner) {
  Play();
  EXPECT_TRUE(IsOpen<InGameUI>());
  EXPECT_TRUE(FindElement("Banner card"));
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  std::vector<std::string> first = events.To();
  // Compares the opening events alone, since later ones may follow. A shorter list is padded with
  // empty texts and fails.
  first.resize(4);
  EXPECT_THAT(first,
              testing::ElementsAre(StartsWith("first_open_custom"), "loading_start", "loading_end", "lobby_enter"));

  Restart();
  Boot();
  // The second start shows an advertisement before loading ends, which the first did not.
  WatchAd();
  FinishLoading();
  EXPECT_EQ(events.Count("first_open_custom"), 1);
}

TEST_F(StartUp, WaitsOnlySoLongForServicesThatDoNotAnswer) {
  // Makes this count as a later start, not the first.
  foundation::PreferenceService::Instance()->UpdateFirstOpen();
  Boot();
  Providers().consent.update.FailAlways();
  // Far longer than the test runs, so these two never answer and the game's own limits must move
  // it on.
  Providers().remoteValues.fetch.delay = 1'000;
  Providers().directAds.load.delay = 1'000;
  Run(1.9f);
  EXPECT_EQ(events.Count("loading_start"), 0);
  // At 10.4 seconds loading has begun without the answers, and at 11.6 the game is there.
  Run(8.5f);
  EXPECT_EQ(events.Count("loading_start"), 1);
  EXPECT_FALSE(GameControl::Global);
  Run(1.2f);
  EXPECT_TRUE(GameControl::Global);
}

TEST_F(StartUp, AsksForConsentOnceAndPassesTheAnswerOn) {
  for (const bool agrees : {true, false}) {
    // Clears the earlier answer, so that the second pass is asked again.
    disk.files.clear();
    CrashAndRestart();
    Boot({.remoteValues = R"({"consent_form_required": true})"});
    Run(5);
    EXPECT_FALSE(Providers().mediation.privacy) << "nothing starts before the answer";
    Tap(agrees ? "Consent form/Yes" : "Consent form/No");
    FinishLoading();
    EXPECT_EQ(Providers().mediation.privacy.value().hasConsent, agrees);

    // Nobody taps an answer this time, so it must come from the save.
    PlayAgain();
    EXPECT_EQ(Providers().mediation.privacy.value().hasConsent, agrees);
  }
}

TEST_F(StartUp, OfflineStandsStillUntilARetryFindsTheNetwork) {
  SetOnline(false);
  Boot();
  Run(5);
  Tap("Retry");
  EXPECT_EQ(Toast(), "Please check your internet connection and try again.");
  EXPECT_FALSE(GameControl::Global);

  SetOnline(true);
  Tap("Retry");
  EXPECT_EQ(Toast(), "Connected!");
  FinishLoading();
  EXPECT_TRUE(IsOpen<InGameUI>());
}

TEST_F(StartUp, ALostNetworkIsNoticedOnceTheOpenDialogIsClosed) {
  Play();
  Tap("Settings");
  SetOnline(false);
  // Even after seven seconds offline, the open dialog must not be interrupted.
  Run(7);
  EXPECT_FALSE(IsOpen<NoInternetUI>());
  Tap("SettingUI/Close");
  Run(3);
  EXPECT_TRUE(IsOpen<NoInternetUI>());
  // Game time stands still while the notice is up.
  EXPECT_EQ(engine::Time().scale, 0);
}

}  // namespace
}  // namespace game
