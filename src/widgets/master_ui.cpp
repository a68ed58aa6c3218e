/*
 * At creation the prefabs become inactive panels, sorted into painting order and entered in a
 * lookup by type. The Show calls find a panel there and pass it to Open, which swaps the active
 * non-modal panel or lays a modal one over it. Each Show then recomputes the dialog flag, even
 * when no panel was found. Transit wraps an action in two fades of the cover.
 */
#include "widgets/master_ui.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/type_name.h"
#include "foundation/singletons/singleton.h"

namespace widgets {
namespace {

constexpr float kCoverFadeSeconds = 0.3f;

}  // namespace

void MasterUI::OnCreate() {
  // When the slot is not claimed, this object makes no panels.
  if (!foundation::ClaimSlotForGood(Global, *this)) return;
  for (const engine::Prefab* prefab : engine::Resources().FindAll<engine::Prefab>("UI")) {
    if (std::ranges::count(_screens, *prefab) == 0) _screens.push_back(*prefab);
  }

  const std::vector<ScreenUI*> screens = CreateScreens();
  for (ScreenUI* screen : screens) {
    screen->Controller = this;
    for (const std::type_info* type : engine::Lineage(typeid(*screen), typeid(ScreenUI))) {
      // Panels that share a base compete for its entry, and the first in sorting order keeps it.
      if (!Find(*type)) _screenLookup.push_back({type, screen});
    }
  }
  // A separate loop, so that Init can already reach the other panels through its controller.
  for (ScreenUI* screen : screens) screen->Init();
}

// A prefab is a function, so a panel's kind and priority are only known once it has been made.
std::vector<ScreenUI*> MasterUI::CreateScreens() {
  std::vector<ScreenUI*> screens;
  for (const engine::Prefab& prefab : _screens) {
    engine::SceneObject& object = engine::InstantiateInactive(prefab, screenParent.Get());
    if (auto* screen = object.Get<ScreenUI>()) {
      screens.push_back(screen);
    } else {
      object.Destroy();
    }
  }
  // Pairs compare the modal flag first: a plain panel of priority 9 comes before a modal one of
  // priority 0. Equal pairs keep the order of _screens.
  std::ranges::stable_sort(screens, {}, [](ScreenUI* screen) { return std::pair(screen->IsModal, screen->priority); });
  for (ScreenUI* screen : screens) screen->Object().SetSiblingIndex(screenParent->Children().size());
  return screens;
}

void MasterUI::Show(const std::type_info& type) {
  if (ScreenUI* screen = Get(type)) Open(*screen);
  UpdateScreenStatus();
}

void MasterUI::Show(std::string_view screenName) {
  const auto entry = std::ranges::find(_screenLookup, screenName,
                                       [](const Entry& candidate) { return engine::ShortTypeName(*candidate.type); });
  if (entry == _screenLookup.end()) {
    engine::log::Error("Show() - Screen name '{}' not found", screenName);
  } else {
    Open(*entry->screen);
  }
  UpdateScreenStatus();
}

ScreenUI* MasterUI::Get(const std::type_info& type) {
  ScreenUI* screen = Find(type);
  if (!screen) engine::log::Error("Show() - Screen type '{}' not found", engine::ShortTypeName(type));
  return screen;
}

void MasterUI::Transit(std::function<void()> action) {
  transition->alpha = 0;
  transition->Object().SetActive(true);
  // The action runs at full alpha, so the cover hides the change, and the second fade starts only
  // once the action has returned.
  FadeCover(0, 1).OnComplete([this, action = std::move(action)] {
    if (action) engine::Guarded(action);
    FadeCover(1, 0).OnComplete([this] { transition->Object().SetActive(false); });
  });
}

bool MasterUI::CheckDialogOpen() const {
  for (const auto& [type, screen] : _screenLookup) {
    if (!screen->IsModal || !screen->Object().ActiveInScene()) continue;
    engine::log::Info("Show() - Screen type '{}' is open", screen->Object().name);
    return true;
  }
  return false;
}

void MasterUI::HideAllDialog() {
  for (const auto& [type, screen] : _screenLookup) {
    if (screen->IsModal) screen->HideScreen();
  }
}

ScreenUI* MasterUI::Find(const std::type_info& type) const {
  const auto entry = std::ranges::find_if(_screenLookup, [&](const Entry& other) { return *other.type == type; });
  return entry == _screenLookup.end() ? nullptr : entry->screen.Get();
}

void MasterUI::Open(ScreenUI& screen) {
  if (_activeScreen != &screen) {
    // A modal panel leaves _activeScreen alone, so the panel beneath stays active and is still the
    // one that the next plain panel replaces.
    if (!screen.IsModal && _activeScreen) {
      _activeScreen->Object().SetActive(false);
      _activeScreen->OnHide();
    }
    screen.Object().SetActive(true);
  }
  if (!screen.IsModal) _activeScreen = screen;
  screen.OnShow();
}

engine::Tween& MasterUI::FadeCover(float from, float to) {
  return engine::StartTween(*this).To(from, to, kCoverFadeSeconds, [this](float alpha) { transition->alpha = alpha; });
}

}  // namespace widgets
