#pragma once

#include <optional>
#include <string>

#include "engine/graphics/text.h"
#include "engine/ui/ui_rect.h"

namespace widgets {

/// The style of the toast's text.
struct ToastUISo {
  static constexpr const char* kResourceName = "ToastUIConfig";

  std::string FontAssets;  ///< A file in the fonts folder; empty for the usual one.
  std::optional<engine::Outline> FontMaterial;
  float FontSize = 32;
};

/// Shows one short message at a time, for 2.5 s of real time. Before there is a toast box, nothing is shown.
class ToastUIScript : public engine::Component {
 public:
  static inline engine::Ref<ToastUIScript> Instance;

  engine::Ref<engine::SceneObject> goContainer;
  engine::Ref<engine::UiRect> rectGlow;
  engine::Ref<engine::Text> txtContent;
  std::optional<ToastUISo> settingSo;  ///< Taken from the resources when it is left empty.

  /// Replaces the message that is showing.
  static void ShowToast(std::string_view text);
  static void ShowToast(std::string_view text, engine::Color color);
  /// `delay` is in seconds of real time.
  static void ShowToast(std::string_view text, float delay);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Show(std::string_view text);
  engine::Routine ShowLater(std::string text, float delay);
  engine::Routine EndToast();

  engine::TaskHandle coroutineEndToast;
};

}  // namespace widgets
