#pragma once

#include "content/ui/surfaces.h"

/// What makes a panel lively. Everything here moves on game time, and rests while its panel is closed.
namespace content::ui {

/// Lets an element swell and shrink, to draw the eye. Not for one that scales itself, as a button does.
void Pulse(SceneObject& element, float largest = 1.08f, float seconds = 0.6f);
/// Moves a pinned element to and fro.
void Sway(SceneObject& element, Vec2 travel, float seconds);
void Tilt(SceneObject& element, float degrees);

/// Rays that turn slowly round the middle of the parent, outside the flow.
SceneObject& Sunburst(SceneObject& parent, float size, engine::Color color);
/// A hand that taps at a point of the parent from the left.
SceneObject& PointingHand(SceneObject& parent, Vec2 point, Vec2 offset);

/// One to five coins.
SceneObject& CoinPile(SceneObject& parent, int count, float coinSize);

struct SurfOptions {
  float height = 0;
  float crest = 0;  ///< The width of one wave.
  engine::Color color;
  float seconds = 2;  ///< To roll on by one wave.
  float width = 600;  ///< The widest that the parent can be.
};

/// Water that rolls along the parent's lower edge.
SceneObject& Surf(SceneObject& parent, const SurfOptions& options);

/// A coloured disc with an icon on it.
SceneObject& Badge(SceneObject& parent, std::string icon, float size, Tone tone);
/// The picture at the head of a dialog: a coloured panel with rays. What is added to it lies in its middle.
SceneObject& Showcase(SceneObject& parent, Vec2 size, Tone tone);

}  // namespace content::ui
