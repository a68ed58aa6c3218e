#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/prefab.h"
#include "widgets/screen_ui.h"

namespace widgets {

/// The panel router: it makes one of every panel when it is created, keeps them for the whole run, and opens them by
/// type.
class MasterUI : public engine::Component {
 public:
  static inline engine::Ref<MasterUI> Global;

  std::vector<engine::Prefab> _screens;  ///< The prefabs of the resource folder "UI" are added to these.
  engine::Ref<engine::SceneObject> screenParent;
  engine::Ref<engine::UiGroup> transition;  ///< The cover that `Transit` fades.

  template <class T>
  void Show() {
    Show(typeid(T));
  }
  virtual void Show(const std::type_info& type);
  /// By the type's name without its namespace.
  virtual void Show(std::string_view screenName);

  /// Null, with an error in the log, when there is no such panel.
  template <class T>
  T* Get() {
    return static_cast<T*>(Get(typeid(T)));
  }
  virtual ScreenUI* Get(const std::type_info& type);

  template <class T>
  void ShowTransit() {
    Transit([this] { Show<T>(); });
  }
  /// Fades the cover in, runs the action and fades the cover out, on game time.
  virtual void Transit(std::function<void()> action);

  /// Whether a modal panel was open at the last `Show`, `HideScreen` or `UpdateScreenStatus`.
  bool IsShowDialog() const { return isShowDialog_; }
  bool CheckDialogOpen() const;
  void UpdateScreenStatus() { isShowDialog_ = CheckDialogOpen(); }
  void HideAllDialog();

 protected:
  void OnCreate() override;

 private:
  struct Entry {
    const std::type_info* type;
    engine::Ref<ScreenUI> screen;
  };

  /// Inactive, in the order in which they are painted.
  std::vector<ScreenUI*> CreateScreens();
  ScreenUI* Find(const std::type_info& type) const;
  void Open(ScreenUI& screen);
  engine::Tween& FadeCover(float from, float to);

  std::vector<Entry> _screenLookup;  ///< Each panel under its own type, and under those of its bases that were free.
  engine::Ref<ScreenUI> _activeScreen;
  bool isShowDialog_ = false;
};

}  // namespace widgets
