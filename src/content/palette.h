#pragma once

#include "engine/graphics/jointed_renderer.h"

/// Colours from the default palette. Whatever colour is asked for, the palette's nearest is used.
namespace content {

/// Multiplies the colours of a whole model.
void Tint(engine::Renderer& renderer, engine::Color color);
/// Gives a model's second slot, which is modelled in white, its colour.
void PaintAccent(engine::Renderer& renderer, engine::Color color);

/// The lit material of that colour, which all its users share.
engine::SharedMaterial PooledMaterial(engine::Color color);
/// Tints a figure by giving it that material.
void TintFromPool(engine::JointedRenderer& figure, engine::Color color);

}  // namespace content
