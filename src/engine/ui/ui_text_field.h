#pragma once

#include <string>

#include "engine/graphics/text.h"
#include "engine/ui/ui_control.h"

namespace engine {

/// One line of text that takes the keyboard from a tap on it until Enter, Escape or a tap elsewhere.
class UiTextField : public UiControl {
 public:
  Ref<Text> label;
  Ref<SceneObject> placeholder;  ///< Shown while the field is empty and idle.

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override { SetEditing(false); }

 private:
  void OnFrame() override;
  void SetEditing(bool editing);
  void ShowText();

  std::string text_;
  bool editing_ = false;
};

}  // namespace engine
