/*
 * Checks when the ads manager calls the completion it was given, which for a reward is the moment
 * of payment. `completions` counts these calls. A test decides whether an advertisement is
 * watched, skipped or fails to display, and can check the count while one is still showing.
 */
#include "game/ads/show_ads_manager.h"

#include "support/game_test.h"

namespace game {
namespace {

class GameAds : public support::GameTest {
 protected:
  int completions = 0;

  void AskForReward(engine::UiControl* button = nullptr) {
    ShowADSManager::Instance->ShowReward("gift", {&Player(), [this] { ++completions; }}, button);
  }
  void AskForInterstitial() {
    ShowADSManager::Instance->ShowInter("door", [this] { ++completions; });
  }
};

TEST_F(GameAds, NoInterstitialShowsBeforeTheTutorialIsComplete) {
  Play();
  AskForInterstitial();
  // Completed at once without an advertisement, so the caller is not left waiting; the event count
  // at the end shows that this request was not reported as shown.
  EXPECT_EQ(completions, 1);

  Save().CompleteTutorial();
  AskForInterstitial();
  EXPECT_EQ(completions, 1);
  WatchAd();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(events.Count("inters_show"), 1);
}

TEST_F(GameAds, OnlyAWatchedAdvertisementRewardsAndTakesItsButtonAway) {
  Play();
  auto& button = support::Make<engine::UiButton>();
  AskForReward(&button);
  EXPECT_FALSE(button.Interactable());
  SkipAd();
  EXPECT_EQ(Toast(), "Reward ads skipped");
  EXPECT_TRUE(button.Interactable());

  Providers().mediation.display.FailAlways();
  AskForReward(&button);
  // Gives the request time to give up while the display keeps failing.
  Run(0.2f);
  EXPECT_EQ(Toast(), "No ads available");
  EXPECT_EQ(completions, 0);

  Providers().mediation.display.fails = nullptr;
  AskForReward(&button);
  WatchAd();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(button.Object().Active());
}

TEST_F(GameAds, WithNoAdsNothingShowsAndRewardsAreFree) {
  // Set before Play so that the game already starts with it.
  ShowADSManager::isNoAds() = true;
  Play({.record = support::TrainedPlayer()});
  AskForReward();
  AskForInterstitial();
  EXPECT_EQ(completions, 2);
  Tap("Settings");
  for (const char* element : {"Banner card", "Rectangle card", "Advertisement tab"})
    EXPECT_FALSE(support::FindElement(element)) << element;
}

}  // namespace
}  // namespace game
