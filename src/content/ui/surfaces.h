#pragma once

#include "content/ui/labels.h"

namespace content::ui {

/// A flat rounded rectangle in a child of its own.
engine::UiBox& Box(SceneObject& parent, std::string name, const engine::BoxStyle& style,
                   const Placement& placement = {});

/// Paints an element as a thick piece of plastic: a rimmed face over a darker lip, which hangs out a little below it.
/// Call it before the element gets other children.
void Slab(SceneObject& element, Tone tone, float radius);

/// Gives an element that is painted as a slab another tone.
void Retone(SceneObject& slab, Tone tone);

/// A slab that holds a row or a column, and keeps touches from the world.
SceneObject& Card(SceneObject& parent, Tone tone = Tone::Plain, engine::Flow flow = engine::Flow::Column,
                  const StackOptions& options = {.padding = Vec2(kGap)});
/// A hollow in the paper that holds a row or a column.
SceneObject& Well(SceneObject& parent, engine::Flow flow = engine::Flow::Row,
                  const StackOptions& options = {.padding = {kGap, 8}});

/// A dark pill with an icon and a text, for a figure shown over the world.
SceneObject& Chip(SceneObject& parent, std::string icon, std::string_view text, engine::Color color = engine::kWhite);
/// A gold coin: the sign of money.
SceneObject& Coin(SceneObject& parent, float size);
/// A soft round light in the middle of its parent, outside the flow.
engine::UiBox& Glow(SceneObject& parent, float size, engine::Color color);

}  // namespace content::ui
