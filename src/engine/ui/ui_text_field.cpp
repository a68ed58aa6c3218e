/*
 * Edits a string from the keyboard between a tap and whatever ends the editing. SetEditing is the
 * one switch for that state and redraws the label, and OnFrame reads keys only while it is on.
 */
#include "engine/ui/ui_text_field.h"

#include "engine/core/shared.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

void EraseLastCharacter(std::string& utf8) {
  // UTF-8 continuation bytes look like 10xxxxxx. Of the bytes C3 A9 (an e with an acute accent),
  // the loop drops A9 and the last pop_back drops C3.
  const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!utf8.empty() && continuesCharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void UiTextField::SetText(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void UiTextField::OnPointerClick(const PointerEvent&) { SetEditing(Interactable()); }

void UiTextField::OnCreate() {
  Shared<Interface>().onPress.Add(this, [this](const SceneObject* hit) {
    // A press that hits nothing comes as null and ends the editing too.
    if (editing_ && !(hit && hit->IsUnder(Object()))) SetEditing(false);
  });
  ShowText();
}

void UiTextField::OnFrame() {
  if (!editing_) return;
  if (Input().WentDown(Key::Backspace)) EraseLastCharacter(text_);
  text_ += Input().TypedText();
  // Runs on each frame of editing, so it is also what shows the newly typed text.
  SetEditing(!Input().WentDown(Key::Enter) && !Input().WentDown(Key::Escape));
}

void UiTextField::SetEditing(bool editing) {
  editing_ = editing;
  ShowText();
}

void UiTextField::ShowText() {
  if (label) label->SetText(editing_ ? text_ + '|' : text_);
  if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
}

}  // namespace engine
