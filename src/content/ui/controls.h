#pragma once

#include "content/ui/surfaces.h"
#include "engine/ui/ui_drop_down.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"

namespace content::ui {

/// A switch with no behaviour, for a panel that shows one of the two looks itself. It starts off.
struct SwitchFace {
  SceneObject& object;
  SceneObject& on;
  SceneObject& off;
};

SwitchFace Switch(SceneObject& parent, std::string name);
engine::UiToggle& Toggle(SceneObject& parent, std::string name);

/// A bar that only shows its value. A label added to its object lies in its middle.
engine::UiSlider& ProgressBar(SceneObject& parent, Vec2 size, Tone tone = Tone::Go);
engine::UiSlider& Slider(SceneObject& parent, std::string name, float width);

/// Named after its placeholder.
engine::UiTextField& TextField(SceneObject& parent, std::string_view placeholder, float width);
/// Its list opens downwards, and needs about 270 units of the screen there.
engine::UiDropDown& DropDown(SceneObject& parent, std::string name, float width);

}  // namespace content::ui
