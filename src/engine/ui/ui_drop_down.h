#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_control.h"

namespace engine {

/// Shows the chosen one of several options; a tap opens the list of them all.
class UiDropDown : public UiControl {
 public:
  Ref<Text> caption;
  Ref<SceneObject> list;     ///< Active while open. Give it a canvas of its own, so that it lies over its neighbours.
  Ref<SceneObject> entries;  ///< The parent of the entries, inside `list`.
  Prefab entryPrefab;        ///< Has a `UiButton` on its root and a text on or below it.
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  /// Replaces the options, and chooses the first without raising `onValueChanged`.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  /// An index that names no option is ignored.
  void SetValue(int index);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override { Close(); }

 private:
  void AddEntry(int index);
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace engine
