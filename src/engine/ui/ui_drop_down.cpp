/*
 * Builds one button per option and opens or closes the list that holds them. A tap on the control
 * toggles the list, and a press outside the control's object closes it.
 */
#include "engine/ui/ui_drop_down.h"

#include "engine/core/shared.h"
#include "engine/ui/interface.h"

namespace engine {

void UiDropDown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = 0;
  caption->SetText(options_.empty() ? "" : options_.front());
  for (SceneObject* entry : entries->Children()) {
    // Layouts skip inactive children, so an old entry takes no room even while it is still a
    // child.
    entry->SetActive(false);
    entry->Destroy();
  }
  for (int index = 0; index < std::ssize(options_); ++index) AddEntry(index);
}

void UiDropDown::SetValue(int index) {
  if (index == value_ || index < 0 || index >= std::ssize(options_)) return;
  value_ = index;
  caption->SetText(options_[index]);
  onValueChanged.Raise(index);
}

void UiDropDown::OnPointerClick(const PointerEvent&) { list->SetActive(Interactable() && !list->Active()); }

void UiDropDown::OnCreate() {
  Close();
  Shared<Interface>().onPress.Add(this, [this](const SceneObject* hit) {
    // A press on the control itself must not close the list, or the click that follows would open
    // it again.
    if (!(hit && hit->IsUnder(Object()))) Close();
  });
}

void UiDropDown::AddEntry(int index) {
  SceneObject& entry = Instantiate(entryPrefab, entries.Get());
  entry.name = options_[index];
  entry.GetInChildren<Text>()->SetText(options_[index]);
  entry.Get<UiButton>()->onClick.Add(this, [this, index] {
    // Listeners of `onValueChanged` find the list already closed.
    Close();
    SetValue(index);
  });
}

void UiDropDown::Close() {
  if (list) list->SetActive(false);
}

}  // namespace engine
