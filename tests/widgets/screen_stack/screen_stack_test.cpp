/*
 * Exercises a screen manager that queues requests to show and hide screens and plays them in turn.
 * Templates build small screens of several kinds, and the fixture lists them in a manager and
 * records each show as "+name" and each hide as "-name". Most tests queue requests, run the engine
 * for a while and compare that record, or the manager's children, with what they expect. Show()
 * returns the screen before its turn comes, so flags set on the result still count.
 */
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_text.h"
#include "support/fingers.h"
#include "support/test_engine.h"
#include "widgets/screen_stack/animated_screens.h"
#include "widgets/screen_stack/popup.h"
#include "widgets/screen_stack/show_hide_screens.h"

namespace widgets::ScreenStack {
namespace {

using engine::Placement;
using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Opening takes 0.4 seconds and closing 0.2. "In" and "Out" reuse the clips of "Open" and "Close",
// so a screen has the same timing whichever pair of states it plays. The curves write the
// parameter "Scale", so the two names must agree.
engine::SharedController CardController() {
  const auto clips = engine::JsonNode::Parse(R"({
    "PopupOpen": {"seconds": 0.4, "curves": {"Scale": [[0, 0], [1, 1]]}},
    "PopupClose": {"seconds": 0.2, "curves": {"Scale": [[0, 1], [1, 0]]}}})",
                                             "clips");
  const auto states = engine::JsonNode::Parse(R"({"parameters": ["Scale"], "layers": [{"states": [
    {"name": "Rest"}, {"name": "Open", "clip": "PopupOpen"}, {"name": "Close", "clip": "PopupClose"},
    {"name": "In", "clip": "PopupOpen"}, {"name": "Out", "clip": "PopupClose"}]}]})",
                                              "states");
  return std::make_shared<engine::AnimationController>(states, std::span(&clips, 1));
}

engine::UiButton& AddButton(SceneObject& card, std::string name, float x) {
  // At 90 wide, buttons centred at -100 and 100 cover -145 to -55 and 55 to 145, so a tap on one
  // cannot land on the other.
  SceneObject& button =
      AddElement(card, std::move(name), Placement::Centred(engine::anchor::kCentre, {x, 0}, {90, 90}));
  button.Add<engine::UiText>();
  return button.Add<engine::UiButton>();
}

template <class Screen>
AssetPath Template(std::string name) {
  const auto build = [](SceneObject& root) {
    auto& screen = root.Add<Screen>();
    AddElement(root, "Backdrop");
    SceneObject& card = AddElement(root, "Card");
    // Only these kinds are moved by an animator; the tweened screens do without one.
    if constexpr (std::is_base_of_v<Popup, Screen> || std::is_same_v<Screen, AnimatorScreen>) {
      card.Add<engine::Animator>(CardController());
      card.Add<AnimatedScale>();
    }
    if constexpr (std::is_same_v<Screen, AnimatorScreen>) screen.animator = card.Get<engine::Animator>();
    if constexpr (std::is_same_v<Screen, SimplePopup>) {
      // Comes before the assignments, so that they have the last word over anything it sets.
      screen.Reset();
      screen.titleMessage = AddElement(card, "Title").Add<engine::UiText>();
      screen.contentMessage = AddElement(card, "Content").Add<engine::UiText>();
      screen.negativeButton = AddButton(card, "No", -100);
      screen.positiveButton = AddButton(card, "Yes", 100);
    }
  };
  return AddScreenTemplate<Screen>({std::move(name), build});
}

class Screens : public support::EngineTest {
 protected:
  Screens() {
    // Both events are static, and the manager is passed as the owner of the listeners.
    ScreenManager::onScreenShow().Add(&manager, [this](BaseScreen& screen) { Note('+', screen); });
    ScreenManager::onScreenHide().Add(&manager, [this](BaseScreen& screen) { Note('-', screen); });
  }

  static void SetUpManager(ScreenManager& made) {
    made.Object().Add<engine::Canvas>();
    // The scene change in a later test depends on this.
    made.dontDestroyOnLoad = true;
    // The order matters: "Message" stands before "Popup", so a search for the type Popup meets
    // SimplePopup first. "Lost" is listed but has no template behind it, which gives the failed
    // load its case.
    for (const AssetPath& path : {Template<BaseScreen>("A"), Template<BaseScreen>("B"), Template<BaseScreen>("C"),
                                  Template<AnimatorScreen>("Animated"), Template<SimpleTweenScreen>("Growing"),
                                  Template<TweenedScreen>("Popping"), Template<SimplePopup>("Message"),
                                  Template<Popup>("Popup"), AssetPath{.objectPath = "Assets/Resources/Lost.screen"}}) {
      made.allScreens.emplace_back(path);
    }
  }

  void Note(char sign, BaseScreen& screen) { events.push_back(sign + screen.Object().name); }

  // Joins the names in sibling order, which is also the painting order, from the back to the
  // front.
  std::string ChildNames() const {
    std::string names;
    for (const SceneObject* child : manager.Object().Children()) names += child->name;
    return names;
  }

  // Measures real time and, if the condition never comes true, records a failure and still returns
  // the time spent.
  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = engine::Time().realNow;
    EXPECT_TRUE(RunUntil(condition));
    return static_cast<float>(engine::Time().realNow - start);
  }

  ScreenManager& manager = support::Make<ScreenManager>(SetUpManager);
  std::vector<std::string> events;
};

TEST_F(Screens, TheQueueKeepsItsOrderWithEachAnimatedVariant) {
  const struct {
    std::string name;
    float entry;
    float exit;
  } variants[] = {{"Animated", 0.4f, 0.2f}, {"Growing", 0.5f, 0.3f}, {"Popping", 0.5f, 0.5f}, {"Popup", 0.4f, 0.2f}};
  for (const auto& [name, entry, exit] : variants) {
    SCOPED_TRACE(name);
    events.clear();
    const Ref<BaseScreen> screen = manager.Show(name);
    // Queued behind the entry, so the screen still appears in full before it leaves.
    manager.Hide(screen);
    const Ref<BaseScreen> next = manager.Show("A");
    manager.Hide(next);
    // No frame has run yet, so neither screen may be active.
    EXPECT_FALSE(screen->Object().Active() || next->Object().Active());

    ASSERT_TRUE(RunUntil([&] { return screen->IsShowing(); }));
    const engine::Ref<SceneObject> card = screen->Object().Find("Card");
    // Caught as the entry begins, when the card is still small.
    EXPECT_LT(card->Scale().x, 0.2f);
    EXPECT_NEAR(SecondsUntil([&] { return !screen->IsShowing(); }), entry, 0.06f);
    // "Popping" is left out, as its card need not be near full size when the entry ends.
    EXPECT_TRUE(name == "Popping" || card->Scale().x > 0.8f);
    // The Ref turns false once the screen is destroyed, which is how an exit ends.
    EXPECT_NEAR(SecondsUntil([&] { return !screen; }), exit, 0.06f);
    EXPECT_THAT(events, ElementsAre("+" + name, "-" + name, "+A", "-A"));
  }
}

TEST_F(Screens, AScreenWaitsForAnothersEntryUnlessToldNotTo) {
  manager.Show("Growing");
  manager.Show("A")->showAfterBeforeScreensDone = false;
  manager.Show("B");
  // A does not wait for the entry of "Growing", but B keeps the default and is still queued at
  // 0.95 seconds. It has to follow within another 0.25.
  Run(0.95f);
  EXPECT_THAT(events, ElementsAre("+Growing", "+A"));
  EXPECT_LT(SecondsUntil([&] { return manager.IsShowingScreen("B"); }), 0.25f);
}

TEST_F(Screens, AScreenReplacesItsNamesakeOrTheCurrentOneButPopupsPileUp) {
  manager.Show("A")->hideCurrent = true;
  // Replaces the A before it, hence "-A" and a second "+A", and carries 7 as its data.
  manager.Show("A", 7);
  Ref<BaseScreen> popup = manager.Show("B");
  popup->isPopup = true;
  manager.Show("B");
  // Hides only the current screen, the second B. The first B stays underneath, so popup can still
  // be used below.
  manager.Show("C")->hideCurrent = true;
  Run(0.5f);
  EXPECT_THAT(events, ElementsAre("+A", "-A", "+A", "+B", "+B", "-B", "+C"));
  BaseScreen* found = nullptr;
  ASSERT_TRUE(popup->IsShowingScreen("A", &found));
  EXPECT_EQ(std::any_cast<int>(found->transitionData), 7);

  manager.HideAll();
  Run(0.5f);
  EXPECT_EQ(ChildNames(), "");
  EXPECT_FALSE(manager.Current());
}

TEST_F(Screens, HidingTwiceHidesOnceEvenWhileANamesakeShows) {
  BaseScreen* first = manager.Show("Message");
  manager.Show<SimplePopup>();
  Run(2);
  events.clear();
  first->HideScreen();
  // Must not fall through to the other "Message", which is still showing.
  first->HideScreen();
  // A is listed but not showing, so this does nothing, whereas an unlisted name throws.
  manager.Hide("A");
  Run(1);
  EXPECT_THAT(events, ElementsAre("-Message"));
  EXPECT_TRUE(manager.IsShowingScreen<SimplePopup>());
}

TEST_F(Screens, HigherOrdersLieOnTopAndOnlyTheCurrentScreenTakesTouches) {
  std::vector<BaseScreen*> screens;
  for (const auto& [name, order] : {std::pair{"A", 5}, {"B", 1}, {"C", 3}}) {
    screens.push_back(manager.Show(name));
    screens.back()->SetSortingOrder(order);
    screens.back()->getControlOfRaycastChatching = true;
  }
  Run(0.5f);
  EXPECT_EQ(ChildNames(), "BCA");
  // A has the highest order and takes the touches, although C was shown last.
  EXPECT_TRUE(screens[0]->canvasGroup->takesTouches && !screens[2]->canvasGroup->takesTouches);

  // Each goes in at index 1, which turns BCA into BxCA, ByxCA and then BzyxCA. Raising B to 9
  // moves it to the end, and the children that are not screens keep their order.
  for (const char* name : {"x", "y", "z"}) manager.Object().AddChild(name).SetSiblingIndex(1);
  screens[1]->SetSortingOrder(9);
  EXPECT_EQ(ChildNames(), "zyxCAB");
}

TEST_F(Screens, WhatIsNotThereThrowsAndQueuesNothing) {
  // A type that no listed template has.
  struct Unlisted : BaseScreen {};
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { manager.Show("Z"); }, "[ScreenManager] Could Not Find Screen With Key Z"},
      {[&] { manager.Hide("Z"); }, "[ScreenManager] Could Not Find Screen With Key Z"},
      {[&] { manager.Show<BaseScreen>(); }, "[ScreenManager] You Can't Get Screen With Type Of BaseScreen"},
      {[&] { manager.Hide<Unlisted>(); }, "[ScreenManager] Screen With Type Of Unlisted Could Not Found"},
      {[&] { manager.Show("Lost"); },
       "Failed To Load Asset Lost, Make Sure Asset Is Located At <color=green>Assets/Resources</color>"}};
  for (const auto& [request, message] : cases) EXPECT_THAT(request, ThrowsMessage<std::exception>(StrEq(message)));
  EXPECT_EQ(ChildNames(), "");
  EXPECT_EQ(manager.Show<Popup>()->Object().name, "Message") << "the first that derives from it";
}

TEST_F(Screens, TheQueueOutlivesAFailureADestroyedScreenAndASceneChange) {
  // The error is logged and the queue goes on. There is no "+A" in the record, so the listener
  // runs before the manager announces the screen.
  manager.Show("A")->onShow.Add(&manager, [] { throw std::runtime_error("listener"); });
  // Destroyed before its turn, so the queue has to step over it.
  manager.Show("B")->Object().Destroy();
  manager.Show("Growing");
  manager.Show("B");
  manager.Show("C");
  // Stops inside the 0.5 second entry of "Growing", so the scene changes while B and C are still
  // waiting.
  Run(0.3f);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("listener")));

  engine::Scenes().Register("next", [] {});
  engine::Scenes().Load("next");
  Run(2);
  EXPECT_THAT(events, ElementsAre("+Growing", "+B", "+C"));
}

TEST_F(Screens, AMessageShowsOnlyWhatItWasGivenAndClosesOnAnAnswer) {
  int agreed = 0;
  manager.Show("A")->ShowPopupMessage("Sure?", "", "", "", [&] { ++agreed; });
  Run(1);
  SimplePopup* popup = nullptr;
  ASSERT_TRUE(manager.IsShowingScreen(&popup));
  EXPECT_EQ(popup->contentMessage->GetText(), "Sure?");
  // The label sits on the same object as the button.
  EXPECT_EQ(popup->positiveButton->Object().Get<engine::Text>()->GetText(), "OK");
  EXPECT_FALSE(support::FindElement("Title") || support::FindElement("No"));

  support::Finger(*this).Tap("Yes");
  Run(0.5f);
  EXPECT_EQ(agreed, 1);
  // The answer has removed the popup as well as run the callback; only the screen that asked is
  // left.
  EXPECT_EQ(ChildNames(), "A");
}

TEST_F(Screens, AClickHidesAndShowsScreensByTemplateOrByType) {
  auto& byPrefab = support::Make<ShowHideScreensByPrefab>();
  byPrefab.showScreens = {manager.allScreens[0], manager.allScreens[1]};
  byPrefab.OnPointerClick({});
  Run(0.2f);
  auto& byType = support::Make<ShowHideScreensOfType>();
  // Everything open goes first: both hides come before "+Popping" in the record.
  byType.hideAll = true;
  byType.showScreens = {TypeCatcher::Of<TweenedScreen>()};
  byType.OnPointerClick({});
  Run(0.2f);
  EXPECT_THAT(events, ElementsAre("+A", "+B", "-A", "-B", "+Popping"));
}

TEST_F(Screens, AManagerClearsLeftOversShowsItsDefaultAndToleratesNoSecond) {
  // The fixture's manager came first, so this one is destroyed and the Ref turns false.
  const Ref<ScreenManager> second = support::Make<ScreenManager>();
  manager.Show("Growing");
  manager.Show("A");
  Run(0.2f);
  EXPECT_FALSE(second);

  // Destroyed with screens open or still queued, and the run that follows must cope with that.
  // From here on neither manager nor ChildNames() may be used.
  manager.Object().Destroy();
  Run(2);
  ScreenManager& fresh = support::Make<ScreenManager>([](ScreenManager& made) {
    SetUpManager(made);
    made.defaultScreen = "C";
    // Put there before the manager starts, like a screen left in a scene. Only the default screen
    // may remain, so one child is expected.
    made.Object().AddChild("Left over").Add<BaseScreen>();
  });
  Run(0.2f);
  EXPECT_EQ(fresh.Object().Children().size(), 1u);
  EXPECT_EQ(ScreenManager::Instance->Current()->Object().name, "C");
}

}  // namespace
}  // namespace widgets::ScreenStack
