/*
 * Turns a click into requests to the `ScreenManager`, by name or by type. The type of `Entry`
 * picks a `KeyOf`, and its result picks the manager's overload. The hides are queued before the
 * shows, and so run first.
 */
#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "widgets/screen_stack/screen_manager.h"

namespace widgets::ScreenStack {

/// On a click, hides some screens and then shows others. An `Entry` names a screen.
template <class Entry>
class ShowHideScreens : public engine::Component, public engine::PointerListener {
 public:
  bool hideAll = false;  ///< In place of `hideScreens`.
  std::vector<Entry> hideScreens;
  std::vector<Entry> showScreens;

  // Needs a live `ScreenManager::Instance`. An entry that cannot be resolved throws and skips
  // those after it, while requests queued earlier stay queued.
  void OnPointerClick(const engine::PointerEvent& /*event*/) override {
    ScreenManager& manager = *ScreenManager::Instance;
    if (hideAll) {
      manager.HideAll();
    } else {
      for (const Entry& entry : hideScreens) manager.Hide(KeyOf(entry));
    }
    for (const Entry& entry : showScreens) manager.Show(KeyOf(entry));
  }

 private:
  static std::string KeyOf(const AssetPath& path) { return path.GetFileName(false).value_or(""); }

  static const std::type_info& KeyOf(const TypeCatcher& catcher) {
    if (!catcher.Type()) throw std::out_of_range("there is no type named \"" + catcher.typePath + '"');
    return *catcher.Type();
  }
};

using ShowHideScreensByPrefab = ShowHideScreens<ObjectPathFromEditor<BaseScreen>>;
using ShowHideScreensOfType = ShowHideScreens<TypeCatcher>;

}  // namespace widgets::ScreenStack
