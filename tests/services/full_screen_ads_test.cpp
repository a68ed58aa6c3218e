/*
 * Drives interstitial and rewarded advertisements, and the retries behind them, against scripted
 * providers. The usual path is to start and load, ask, let the card play to its end, and then run
 * on until late answers and reloads have come. The fixture's callbacks record the answers, while
 * the event lists show what was reported on the way. Scripts decide by unit, delay or chance which
 * loads and displays fail. The last test mixes all of this at random and checks only the rules
 * that must hold in every case.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/preferences/preference_service.h"
#include "foundation/tools/tool_utils.h"
#include "support/services_test.h"

namespace services {
namespace {

using foundation::PreferenceService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using enum RewardedState;

class FullScreenAds : public support::ServicesTest {
 public:
  // Both records grow over a whole test; a test that judges requests one by one must reset them
  // itself.
  int closed = 0;
  std::vector<RewardedState> answers;

  void StartAndLoad(std::string_view remoteValues = "{}") {
    StartServices(remoteValues);
    Ads().LoadInters();
    Ads().LoadReward();
    // Load answers come a frame later. Once they are in, the events are cleared, so a test sees
    // only what its own requests cause.
    Step(2);
    events.Clear();
  }
  void AskForInterstitial() {
    Ads().ShowInter("door", [this] { ++closed; });
  }
  void AskForReward() {
    Ads().ShowReward("gift", [this](RewardedState state) { answers.push_back(state); });
  }
};

TEST_F(FullScreenAds, TheWaterfallTriesEachUnitAndBacksOffUpTo64Seconds) {
  StartServices();
  std::vector<std::string> attempts;
  bool fills = false;
  double last = engine::Time().now;
  Providers().mediation.load.fails = [&](std::string_view unit) {
    // Each entry is the unit and the whole seconds since the attempt before it; exchange moves the
    // mark on in the same step. Rounding hides the frames that pass between an answer and the next
    // load.
    attempts.push_back(fmt::format("{}+{:.0f}", unit, engine::Time().now - std::exchange(last, engine::Time().now)));
    return !fills;
  };
  Ads().LoadInters();
  // The waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, so eight rounds fit and a ninth
  // does not.
  Run(192);
  EXPECT_EQ(fmt::to_string(fmt::join(attempts, " ")),
            "a+0 b+0 a+2 b+0 a+4 b+0 a+8 b+0 a+16 b+0 a+32 b+0 a+64 b+0 a+64 b+0");
  // A failure is reported once for each round, not for each unit: sixteen loads give eight events.
  EXPECT_THAT(events.To(), Contains(R"(inters_load_fail {"error_code":"NoFill","message":"No house card"})").Times(8));

  fills = true;
  // The next round may be up to 64 s away, which the limit of 70 s covers.
  ASSERT_TRUE(RunUntil([] { return Ads().IsAvailableInter(); }, 70));
  // Loads fail again before the card is shown, so the reload after it opens a new failing round.
  fills = false;
  AskForInterstitial();
  WatchCard();
  attempts.clear();
  Run(3);
  // The first wait is 0 although a card has just played, because engine time stands still under
  // it.
  EXPECT_THAT(attempts, ElementsAre("a+0", "b+0", "a+2", "b+0")) << "a success resets the back-off";
}

/// A way to ask for a full-screen advertisement, and the first unit that it loads (none for the greeting).
struct Asking {
  // It becomes part of the test's name, so only letters, digits and underscores will do.
  const char* kind;
  // Null also selects the direct network's script in place of the mediation's.
  const char* unit;
  void (*ask)(FullScreenAds&);
};

class RetriesWhileLoadsFail : public FullScreenAds, public testing::WithParamInterface<Asking> {};

// A request or a return that finds nothing ready loads at once, but never starts a second round of retries.
TEST_P(RetriesWhileLoadsFail, EachFormatKeepsOneRetryUnderWay) {
  const auto& [kind, unit, ask] = GetParam();
  // This makes it a later run, in which returns are greeted. The start-up greeting is switched
  // off, so the one loaded below is for returns only.
  PreferenceService::Instance()->UpdateFirstOpen();
  StartServices(R"({"show_open_ads": false})");
  std::vector<double> loads;
  Providers().mediation.load.FailAlways();
  Providers().directAds.load.FailAlways();
  (unit ? Providers().mediation.load : Providers().directAds.load).fails = [&](std::string_view asked) {
    // One load is noted for each round: the second interstitial unit is tried right after the
    // first and would double the count.
    if (!unit || asked == unit) loads.push_back(engine::Time().now);
    return true;
  };
  Ads().LoadAndShowOnOpenAdsIfAvailable();
  Ads().LoadInters();
  Ads().LoadReward();

  // Long frames keep the long runs cheap: 640 s take 6400 frames.
  frameTime = 0.1f;
  // The requests spread over 500 s, long enough for the waits to reach their limit of 64 s. If
  // each one started its own retries, the loads counted afterwards would come far more often.
  for (int request = 0; request < 50; ++request) {
    Run(10);
    ask(*this);
  }
  Run(1);
  loads.clear();
  // Rounds are about 64.2 s apart, so 640 s hold nine or ten of them, depending on where the first
  // one falls.
  Run(640);
  // Each answer comes a frame after its load.
  EXPECT_THAT(loads.size(), testing::AllOf(testing::Ge(9), testing::Le(10)));
  for (size_t i = 1; i < loads.size(); ++i) EXPECT_NEAR(loads[i] - loads[i - 1], 64 + 2 * frameTime, 0.15) << i;
}

INSTANTIATE_TEST_SUITE_P(FullScreenAds, RetriesWhileLoadsFail,
                         testing::Values(Asking{"Rewarded", "r", [](FullScreenAds& test) { test.AskForReward(); }},
                                         Asking{"Interstitial", "a",
                                                [](FullScreenAds& test) { test.AskForInterstitial(); }},
                                         Asking{"Return", nullptr,
                                                [](FullScreenAds& test) {
                                                  engine::Engine::Current().Suspend();
                                                  // The frame in between lets the engine run once
                                                  // while suspended before it comes back.
                                                  test.Step();
                                                  engine::Engine::Current().Resume();
                                                }}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(FullScreenAds, AnInterstitialReportsEveryStepAnswersAtItsCloseAndReloads) {
  StartAndLoad();
  AskForInterstitial();
  Step(3);
  // A tap in the middle of the card is a click and does not close it, so the callback must still
  // be waiting.
  finger.Tap(engine::Vec2(640, 360));
  EXPECT_EQ(closed, 0);
  WatchCard();
  EXPECT_EQ(closed, 1);
  // These frames let the reload finish, which gives the "inters_ready" at the end of the list.
  Step(2);
  EXPECT_THAT(
      events.To(),
      ElementsAre(R"(inters_can_show {"source":"door"})", R"(inters_show {"source":"door","ads_network":"house"})",
                  StartsWith(R"(ad_impression {"ad_platform":"MAX","ad_source":"house","ad_unit_name":"a")"),
                  R"(inters_click {"source":"door","ads_network":"house"})",
                  R"(inters_close {"source":"door","ads_network":"house"})",
                  R"(inters_ready {"ads_network":"house"})"));
  EXPECT_THAT(events.To("attribution"),
              ElementsAre("af_inters_ad_eligible", "af_inters_displayed", "af_inters_displayed_1_times",
                          HasSubstr(R"("mediator":3)"), "af_inters_api_called"));
  // The default interval is 30 s: 29 s after the card it is too early, and about 31 s after it the
  // reloaded one may be shown.
  Run(29);
  EXPECT_FALSE(Ads().IsAvailableInter());
  Run(2.1f);
  EXPECT_TRUE(Ads().IsAvailableInter());
}

TEST_F(FullScreenAds, AnInterstitialThatCannotBeShownIsAnsweredAndSaysWhy) {
  StartAndLoad();
  // Clearing both records first lets each cause be judged alone. The request must be answered
  // exactly once within a frame, though nothing was shown.
  const auto expectRefusal = [&](const auto& reported) {
    events.Clear();
    closed = 0;
    AskForInterstitial();
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(events.To(), reported);
  };
  // Exactly 30 s have passed and the interval is 30, which is not yet enough: it must be exceeded.
  // This refusal reports nothing. With 29 below, the same time stamp lets the request through.
  PreferenceService::Instance()->SetLastTimeShowInters(foundation::ToolUtils::GetCurrentUnixTimestampSeconds() - 30);
  expectRefusal(IsEmpty());

  Serve(R"({"ads_interval": 29, "min_fps_inters": 60})");
  // The minimum must be exceeded too: 60 against 60 is refused, and 61 passes.
  PreferenceService::Instance()->SetLastGameFPS(60);
  expectRefusal(Contains(R"(inters_not_ready {"source":"door","reason":"LowFPS"})"));

  PreferenceService::Instance()->SetLastGameFPS(61);
  Providers().mediation.display.FailAlways();
  // Without this the failed display would be followed by a reload, and the next request would not
  // find the stock empty.
  Providers().mediation.load.FailAlways();
  expectRefusal(Contains(R"(inters_show_fail {"source":"door","ads_network":"house","error":"DisplayFailed"})"));
  expectRefusal(Contains(R"(inters_not_ready {"source":"door","reason":"NoFills"})"));
  // There is still nothing loaded, so this also shows that the missing network is named before the
  // missing advertisement.
  engine::CurrentDevice().network = engine::Network::NotReachable;
  expectRefusal(Contains(R"(inters_not_ready {"source":"door","reason":"NoInternet"})"));
}

TEST_F(FullScreenAds, OnlyTheFirstTwentyInterstitialsAreCounted) {
  // The stored count makes the first interstitial number 20, the last to be sent with its number.
  // The second sends only the plain event.
  engine::Preferences().SetInt("count_inters", 19);
  // Without an interval the second interstitial may follow at once.
  StartAndLoad(R"({"ads_interval": 0})");
  for (int i = 0; i < 2; ++i) {
    AskForInterstitial();
    WatchCard();
    Run(2);
  }
  EXPECT_THAT(events.To("attribution"), Contains("af_inters_displayed").Times(2));
  EXPECT_THAT(events.To("attribution"), Contains("af_inters_displayed_20_times"));
  EXPECT_THAT(events.To("attribution"), Contains(testing::EndsWith("_times")).Times(1));
}

TEST_F(FullScreenAds, ALateRewardCountsAndASecondRequestMeanwhileCannotShareIt) {
  StartAndLoad();
  Providers().mediation.rewardDelay = 1.5f;
  AskForReward();
  WatchCard();
  // The reward is still 0.3 s away, but the next advertisement has already loaded. The second
  // request is therefore refused because the first is unanswered, not for want of stock, which is
  // why NotAvailable comes first in the answers.
  Run(1.2f);
  AskForReward();
  Run(5);
  EXPECT_THAT(answers, ElementsAre(NotAvailable, Completed));
  EXPECT_FALSE(Ads().IsAvailableInter()) << "the reward restarts the interval";
  EXPECT_THAT(events.To(),
              ElementsAre(R"(rewarded_click_to_show {"type":"gift"})",
                          R"(rewarded_show {"type":"gift","ads_network":"house"})", StartsWith("ad_impression"),
                          R"(rewarded_ready {"ads_network":"house"})", R"(rewarded_complete {"type":"gift"})"));
}

TEST_F(FullScreenAds, TheRewardMayTrailTheCloseByTwoSecondsAtAnyFrameRate) {
  StartAndLoad();
  for (const float rate : {30.0f, 45.0f, 60.0f, 144.0f}) {
    frameTime = 1 / rate;
    // The two delays lie 0.05 s on either side of the limit. That is more than the longest frame,
    // 1/30 or about 0.033 s, so the result must not depend on the frame rate.
    for (const auto& [delay, answer] : {std::pair{1.95f, Completed}, std::pair{2.05f, Skip}}) {
      answers.clear();
      Providers().mediation.rewardDelay = delay;
      // Each pass uses up one advertisement, so the reload has to arrive before the next request.
      ASSERT_TRUE(RunUntil([] { return Ads().IsAvailableRewarded(); }));
      AskForReward();
      WatchCard();
      // One frame short of the limit a missing reward must not yet count as a skip.
      Run(2 - frameTime);
      if (answer == Skip) {
        EXPECT_THAT(answers, IsEmpty()) << rate << " fps";
      }
      Run(0.2f);
      EXPECT_THAT(answers, ElementsAre(answer)) << rate << " fps, " << delay << " s";
    }
  }
}

TEST_F(FullScreenAds, ClosingARewardedOneEarlyIsASkipAfterTwoSeconds) {
  StartAndLoad();
  AskForReward();
  Run(1);
  finger.Tap("Full-screen card/Close");
  // After an early close the service still waits two seconds for a late reward: nothing at 1.5 s,
  // the skip by 2.5 s.
  Run(1.5f);
  EXPECT_THAT(answers, IsEmpty());
  Run(1);
  EXPECT_THAT(answers, ElementsAre(Skip));
  EXPECT_THAT(events.To(), Contains(R"(rewarded_skip {"type":"gift"})"));
  // A skip does not restart the interstitial interval, as an earned reward does.
  EXPECT_TRUE(Ads().IsAvailableInter());
}

TEST_F(FullScreenAds, ARewardedOneIsNotAvailableOfflineOrWhenItFailsOrIsSwitchedOff) {
  StartAndLoad();
  engine::CurrentDevice().network = engine::Network::NotReachable;
  AskForReward();
  EXPECT_THAT(events.To(), Contains(R"(rewarded_not_ready {"type":"gift","reason":"NoInternet"})"));

  engine::CurrentDevice().network = engine::Network::CarrierData;
  Providers().mediation.display.FailAlways();
  AskForReward();
  Step(3);
  EXPECT_THAT(events.To(), Contains(R"(rewarded_show_fail {"error":"DisplayFailed","ads_network":"house"})"));
  EXPECT_TRUE(Ads().IsAvailableRewarded()) << "it reloads";

  Serve(R"({"rewarded_enabled": false})");
  AskForReward();
  // One answer for each cause: no network, a failed display, and the switch.
  EXPECT_THAT(answers, ElementsAre(NotAvailable, NotAvailable, NotAvailable));
}

TEST_F(FullScreenAds, AUnitListThatIsNotAnArrayOfTextsIsEmpty) {
  // A text, an array with one wrong entry, an object and a number. The second shows that a single
  // wrong entry empties the whole list, the valid "r" included.
  for (const char* list : {R"("nonsense")", R"(["r", 1])", R"({"r": "r"})", "7"}) {
    // The list is taken up at the start, so each value needs a new run with new providers.
    Restart();
    MakeProviders();
    StartAndLoad(fmt::format(R"({{"list_rewarded_id": {}}})", list));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("list_rewarded_id"))) << list;
    EXPECT_FALSE(Ads().IsAvailableRewarded()) << list;
  }
}

TEST_F(FullScreenAds, ThroughHoursOfMishapsEachRequestIsAnsweredOnceAndNoRewardIsUnearned) {
  // The constant seed makes a failure repeatable. One more or one fewer draw anywhere below
  // changes everything that follows it.
  engine::RandomNumbers dice(2024);
  const auto happens = [&](float chance) { return dice.Float() < chance; };
  PreferenceService::Instance()->UpdateFirstOpen();
  StartAndLoad(R"({"ads_interval": 2})");
  providers::LocalMediation& mediation = Providers().mediation;
  for (providers::Script* script :
       {&mediation.load, &mediation.display, &Providers().directAds.load, &Providers().directAds.display}) {
    script->fails = [&](std::string_view) { return happens(0.2f); };
  }

  std::vector<int> answerCounts;
  int earned = 0;
  int paid = 0;
  const engine::SceneObject& witness = engine::CreateObject("Witness");
  // Rewards are counted at the provider, independently of the service, so that the service's
  // answers can be compared with them.
  mediation.EventsOf(providers::AdFormat::Rewarded).rewardEarned.Add(&witness, [&] { ++earned; });
  const auto request = [&] {
    // The callbacks keep the index and not a reference, because the vector may move its elements
    // as later requests are added.
    const size_t number = answerCounts.size();
    answerCounts.push_back(0);
    if (happens(0.5f)) return Ads().ShowInter("random", [&, number] { ++answerCounts[number]; });
    Ads().ShowReward("random", [&, number, earnedBefore = earned](RewardedState state) {
      ++answerCounts[number];
      if (state != Completed) return;
      // A reward must have been earned since this request was made; one from an earlier request
      // does not count. The next check stops one reward from paying for two requests.
      EXPECT_GT(earned, earnedBefore);
      EXPECT_LE(++paid, earned);
    });
  };

  frameTime = 0.1f;
  // At 0.1 s a frame this is 10,000 s, nearly three hours of play.
  for (int frame = 0; frame < 100'000; ++frame) {
    if (happens(0.06f)) request();
    if (happens(0.01f) && IsCardShowing()) Providers().stage.Card()->dismissed.Raise();
    if (happens(0.01f)) Serve(fmt::format(R"({{"show_open_ads_resume": {}}})", happens(0.5f)));
    if (happens(0.01f))
      engine::CurrentDevice().network = happens(0.2f) ? engine::Network::NotReachable : engine::Network::CarrierData;
    if (happens(0.02f)) {
      // Delays of up to 3 s let rewards come both before and after the two-second limit.
      for (float* delay : {&mediation.load.delay, &mediation.display.delay, &mediation.rewardDelay})
        *delay = dice.Float(0, 3);
    }
    if (happens(0.01f)) {
      engine::Engine::Current().Suspend();
      Step(dice.Int(1, 20));
      engine::Engine::Current().Resume();
    }
    Step();
  }
  // Delays end at 3 s, so this is ample time for the last requests to be answered before they are
  // counted.
  Run(30);
  EXPECT_THAT(answerCounts, testing::Each(1));
  // Guards against a run in which hardly anything was paid and the checks in the callback proved
  // little.
  EXPECT_GT(paid, 100);
  EXPECT_FALSE(engine::Engine::Current().Suspended());
}

}  // namespace
}  // namespace services
