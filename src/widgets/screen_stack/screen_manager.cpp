/*
 * Creates screens from templates and changes what is showing one request at a time. `Show` makes
 * its screen at once, but the showing and hiding are routines in `_coroutineQueue`; `OnFrame`
 * wraps the front one in a task and takes the next when that has ended. `showingScreens` changes
 * only inside these routines, so a request has no visible effect when its call returns. Lookups by
 * name and by type both read `screensDict`, which `OnCreate` fills, so no screen can be asked for
 * before that.
 */
#include "widgets/screen_stack/screen_manager.h"

#include "engine/core/type_name.h"
#include "engine/ui/ui_rect.h"
#include "foundation/singletons/singleton.h"
#include "foundation/tools/game_logger.h"

namespace widgets::ScreenStack {
namespace {

using engine::Ref;

constexpr float kTransitionPoll = 1;  ///< Seconds of real time.

struct ScreenEvents {
  engine::Event<BaseScreen&> shown;
  engine::Event<BaseScreen&> hidden;
};

// The position among all children of the parent, hidden screens included. The screen must have a
// parent.
size_t SiblingIndex(const BaseScreen& screen) {
  const auto siblings = screen.Object().Parent()->Children();
  return std::ranges::find(siblings, &screen.Object()) - siblings.begin();
}

}  // namespace

engine::Event<BaseScreen&>& ScreenManager::onScreenShow() { return engine::Shared<ScreenEvents>().shown; }
engine::Event<BaseScreen&>& ScreenManager::onScreenHide() { return engine::Shared<ScreenEvents>().hidden; }

void ScreenManager::OnCreate() {
  // A manager that does not get the slot stops here: it registers no templates and shows no
  // default screen.
  if (!foundation::ClaimSlot(Instance, *this)) return;
  if (dontDestroyOnLoad) Object().KeepAcrossScenes();
  // Screens left in the scene under this object are removed, so that the children start out as
  // none but the manager's own.
  for (BaseScreen* leftOver : Object().GetAllInChildren<BaseScreen>()) leftOver->Object().Destroy();

  for (const Loader& loader : allScreens) {
    const std::string name = loader.GetFileName(false).value_or("");
    const auto earlier = std::ranges::find(screensDict, name, &Registered::name);
    if (earlier == screensDict.end()) {
      screensDict.push_back({name, loader});
    } else {
      // For a repeated name the later template wins but keeps the earlier place. With A, B, A2
      // where A and A2 share a name, the order is A2, B. The place matters because
      // `GetScreenByType` takes the first match.
      earlier->loader = loader;
    }
  }
  ShowDefault();
}

void ScreenManager::OnFrame() {
  if (_nowRunningCoroutine && _nowRunningCoroutine->Running()) {
    // Starting a task again is harmless while its wrapper still runs; otherwise the routine goes
    // on from where it stood.
    _nowRunningCoroutine->Start();  // In case a scene change has halted it.
    return;
  }
  if (_coroutineQueue.empty()) return;
  _nowRunningCoroutine = std::make_unique<Tasks::Task>(std::move(_coroutineQueue.front()));
  _coroutineQueue.pop_front();
}

// The task runs on another object, and must not come back to this one.
void ScreenManager::OnDestroy() {
  if (_nowRunningCoroutine) _nowRunningCoroutine->Stop();
}

BaseScreen* ScreenManager::Show(std::string_view screenName, std::any data) {
  Loader& loader = LoaderOf(screenName);
  if (screenName.empty()) return nullptr;
  // The caller gets the screen before its turn comes, and can still set its fields while it is
  // inactive.
  BaseScreen& screen = VisualizeScreen(loader, std::move(data));
  _coroutineQueue.push_back(ShowInTurn(screen));
  return &screen;
}

BaseScreen* ScreenManager::Show(const std::type_info& type, std::any data) {
  return Show(GetScreenByType(type), std::move(data));
}

void ScreenManager::ShowDefault() {
  if (!defaultScreen.empty()) Show(defaultScreen);
}

void ScreenManager::Hide(Ref<BaseScreen> screen) { _coroutineQueue.push_back(HideScreen(screen)); }

void ScreenManager::Hide(const std::string& screenName) {
  LoaderOf(screenName);  // Throws for an unknown name.
  // If no such screen is showing, a null reference is queued and its routine ends at once. A
  // screen whose own showing still waits in the queue is not found here.
  Hide(FindShowing(screenName));
}

// The top screen is picked now, not when the turn comes.
void ScreenManager::HideCurrent() { Hide(Current()); }

void ScreenManager::HideAll() {
  // Queued in the order of showing, oldest first. The list shrinks later, as the routines run, so
  // it is not altered under this loop.
  for (const Ref<BaseScreen>& screen : showingScreens) Hide(screen);
}

bool ScreenManager::IsShowingScreen(std::string_view screenName, BaseScreen** screen) const {
  BaseScreen* found = FindShowing(screenName);
  if (screen) *screen = found;
  return found != nullptr;
}

bool ScreenManager::IsShowingScreen(const std::type_info& type, BaseScreen** screen) const {
  // A type without a template throws here; false means that the template exists but no screen of
  // it is showing.
  return IsShowingScreen(GetScreenByType(type), screen);
}

BaseScreen* ScreenManager::Current() const {
  const std::vector<BaseScreen*> screens = ShowingFromBottomToTop();
  return screens.empty() ? nullptr : screens.back();
}

void ScreenManager::SortScreens() {
  // A bubble sort that moves the scene objects along with the list. Orders 5, 1, 3 become 1, 5, 3
  // and then 1, 3, 5 in the first round. Equal orders are not swapped, so they keep their places.
  std::vector<BaseScreen*> screens = ShowingFromBottomToTop();
  for (size_t round = 0; round < screens.size(); ++round) {
    for (size_t i = 0; i + 1 < screens.size(); ++i) {
      if (screens[i]->SortingOrder() <= screens[i + 1]->SortingOrder()) continue;
      screens[i]->Object().SetSiblingIndex(SiblingIndex(*screens[i + 1]));
      std::swap(screens[i], screens[i + 1]);
    }
  }
}

BaseScreen& ScreenManager::VisualizeScreen(Loader& screenLoader, std::any data) {
  engine::SceneObject& object = engine::InstantiateInactive(screenLoader.LoadObjectFromResources(), &Object());
  // `FindShowing` compares this name with the registered one, so it must come from the same loader
  // call as in `OnCreate`.
  object.name = screenLoader.GetFileName(false).value_or("");
  auto* screen = object.Get<BaseScreen>();
  if (!screen) {
    object.Destroy();
    // This must throw, since the lines below use `screen`.
    screenLoader.FailToLoad();
  }
  object.SetLocalScale(engine::kOne);
  engine::UiRect::Of(object).Place(engine::Placement::Filling());
  // Set before `Initialize`, so that the data is already there for it.
  screen->transitionData = std::move(data);
  screen->Initialize(*this);
  return *screen;
}

ScreenManager::Loader& ScreenManager::LoaderOf(std::string_view screenName) {
  const auto found = std::ranges::find(screensDict, screenName, &Registered::name);
  if (found == screensDict.end()) {
    throw std::out_of_range("[ScreenManager] Could Not Find Screen With Key " + std::string(screenName));
  }
  return found->loader;
}

std::string ScreenManager::GetScreenByType(const std::type_info& type) const {
  // Every screen is a `BaseScreen`, so the first template would match by accident.
  if (type == typeid(BaseScreen)) {
    throw std::invalid_argument("[ScreenManager] You Can't Get Screen With Type Of BaseScreen");
  }
  for (const auto& [name, loader] : screensDict) {
    const std::type_info* candidate = loader.ObjectType();
    // A derived type matches too, so asking for a base gives the first registered template that
    // descends from it. Loaders that cannot tell their type are passed over.
    if (candidate && IsKindOf(*candidate, type)) return name;
  }
  throw std::out_of_range("[ScreenManager] Screen With Type Of " + engine::ShortTypeName(type) + " Could Not Found");
}

BaseScreen* ScreenManager::FindShowing(std::string_view screenName) const {
  for (const Ref<BaseScreen>& screen : showingScreens) {
    if (screen && screen->Object().name == screenName) return screen.Get();
  }
  return nullptr;
}

// The order of the children is the order of the layers, the last on top. `showingScreens` keeps
// the order in time instead and cannot answer this.
std::vector<BaseScreen*> ScreenManager::ShowingFromBottomToTop() const {
  std::vector<BaseScreen*> screens;
  for (const engine::SceneObject* child : Object().Children()) {
    auto* screen = child->Get<BaseScreen>();
    if (screen && screen->IsShowing()) screens.push_back(screen);
  }
  return screens;
}

bool ScreenManager::IsAnyTransitioning() const {
  return std::ranges::any_of(showingScreens, [](const auto& screen) { return screen && screen->IsTransitioning(); });
}

// Anyone may destroy the screen while this waits.
engine::Routine ScreenManager::ShowInTurn(Ref<BaseScreen> screen) {
  BaseScreen* namesake = screen ? FindShowing(screen->Object().name) : nullptr;
  // Awaited here and not queued, because the queue does not move until this routine has ended. A
  // popup may lie over another of its name.
  if (namesake && !namesake->isPopup) co_await HideScreen(namesake);
  while (screen && screen->IsTransitioning()) co_await engine::NextFrame{};
  // The top screen is looked up at this point, so it reflects the requests that ran before this
  // one.
  if (screen && screen->hideCurrent) co_await HideScreen(Current());
  while (screen && screen->showAfterBeforeScreensDone && IsAnyTransitioning()) {
    // The check is repeated once a second, so the screen may appear up to about a second after the
    // last transition ends.
    co_await engine::RealSeconds{kTransitionPoll};
  }
  if (!screen) co_return;

  showingScreens.push_back(screen);
  // Activation comes before the sorting, which looks only at screens that report `IsShowing`. The
  // event comes last, so its listeners find the screen listed and in its layer.
  screen->ActiveScreen();
  SortScreens();
  onScreenShow().Raise(*screen);
}

engine::Routine ScreenManager::HideScreen(Ref<BaseScreen> screen) {
  while (screen && screen->IsShowing() && screen->IsTransitioning()) {
    foundation::GameLogger::Log("Screen is transitioning");
    co_await engine::NextFrame{};
  }
  // A screen that is gone or already hidden raises no event.
  if (!screen || !screen->IsShowing()) co_return;

  // Taken off the list first, so a listener of `onScreenHide` no longer finds it by name.
  std::erase(showingScreens, screen);
  screen->DeActiveScreen();
  onScreenHide().Raise(*screen);
}

}  // namespace widgets::ScreenStack
