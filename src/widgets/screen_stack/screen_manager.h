#pragma once

#include <any>
#include <deque>
#include <memory>

#include "engine/ui/canvas.h"
#include "widgets/screen_stack/base_screen.h"
#include "widgets/screen_stack/object_path.h"
#include "widgets/screen_stack/tasks.h"

namespace widgets::ScreenStack {

/// Makes screens from templates as children of its canvas, and shows and hides them strictly one after another.
/// A name or a type that no template has is a `std::out_of_range`.
class ScreenManager : public engine::Component {
 public:
  using Loader = ObjectResourcesLoader<BaseScreen>;

  static inline engine::Ref<ScreenManager> Instance;
  static engine::Event<BaseScreen&>& onScreenShow();
  static engine::Event<BaseScreen&>& onScreenHide();

  bool dontDestroyOnLoad = false;
  std::string defaultScreen;  ///< Shown at the start; empty for none.
  std::vector<Loader> allScreens;

  /// Makes the screen at once, inactive, and queues its showing. Null for the empty name.
  BaseScreen* Show(std::string_view screenName, std::any data = {});
  BaseScreen* Show(const std::type_info& type, std::any data = {});
  template <class T>
  T* Show(std::any data = {}) {
    return dynamic_cast<T*>(Show(typeid(T), std::move(data)));
  }
  void ShowScreen(std::string_view screenName) { Show(screenName); }
  void ShowDefault();

  void Hide(engine::Ref<BaseScreen> screen);
  /// The first of that name that is showing now.
  void Hide(const std::string& screenName);
  void Hide(const std::type_info& type) { Hide(GetScreenByType(type)); }
  template <class T>
  void Hide() {
    Hide(typeid(T));
  }
  void HideCurrent();
  void HideAll();

  /// `screen`, when given, gets the first showing screen of that name, or null.
  bool IsShowingScreen(std::string_view screenName, BaseScreen** screen = nullptr) const;
  bool IsShowingScreen(const std::type_info& type, BaseScreen** screen = nullptr) const;
  template <class T>
  bool IsShowingScreen(T** screen = nullptr) const {
    BaseScreen* found = FindShowing(GetScreenByType(typeid(T)));
    if (screen) *screen = dynamic_cast<T*>(found);
    return found != nullptr;
  }

  /// The showing screen that lies on top, or null.
  BaseScreen* Current() const;
  engine::Canvas* Canvas() const { return Object().GetInParent<engine::Canvas>(); }
  /// Lays screens of a higher sorting order over those of a lower one.
  void SortScreens();
  /// Makes an inactive screen that fills the canvas. Throws when the template is missing.
  BaseScreen& VisualizeScreen(Loader& screenLoader, std::any data);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  struct Registered {
    std::string name;
    Loader loader;
  };

  Loader& LoaderOf(std::string_view screenName);
  std::string GetScreenByType(const std::type_info& type) const;
  BaseScreen* FindShowing(std::string_view screenName) const;
  std::vector<BaseScreen*> ShowingFromBottomToTop() const;
  bool IsAnyTransitioning() const;

  engine::Routine ShowInTurn(engine::Ref<BaseScreen> screen);
  engine::Routine HideScreen(engine::Ref<BaseScreen> screen);

  std::vector<engine::Ref<BaseScreen>> showingScreens;  ///< In the order in which they were shown.
  std::vector<Registered> screensDict;
  std::deque<engine::Routine> _coroutineQueue;
  std::unique_ptr<Tasks::Task> _nowRunningCoroutine;
};

}  // namespace widgets::ScreenStack
