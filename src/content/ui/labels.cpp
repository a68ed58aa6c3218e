/*
 * Adds texts and pictures in the styles of the current theme. Both kinds of text go through one
 * helper and differ in outline and colour, and an icon is a portrait with a glyph, a tint and a
 * rim. Everything is created in the flow of its parent, so callers pin it afterwards if it belongs
 * elsewhere.
 */
#include "content/ui/labels.h"

namespace content::ui {
namespace {

engine::UiText& AddText(SceneObject& parent, std::string_view text, const LabelOptions& options,
                        const engine::Outline& outline) {
  auto& label = AddElement(parent, "Label", Placement::Flowing({options.width, 0})).Add<engine::UiText>();
  label.SetStyle({.size = options.size,
                  .color = options.color,
                  .outline = outline,
                  .align = options.align,
                  .wrap = options.wrap,
                  .shrinkToFit = options.width > 0 && !options.wrap});
  label.SetText(text);
  return label;
}

}  // namespace

engine::UiText& Label(SceneObject& parent, std::string_view text, const LabelOptions& options) {
  return AddText(parent, text, options, CurrentTheme().TextOutline());
}

engine::UiText& BodyText(SceneObject& parent, std::string_view text, const LabelOptions& options) {
  engine::UiText& label = AddText(parent, text, options, {});
  // Replaces the plain colour that the helper has just set.
  label.SetColor(CurrentTheme().ink * options.color);
  return label;
}

// The element must contain a text, as the result is dereferenced at once.
engine::UiText& TextOf(const SceneObject& element) {
  return *engine::Ref<engine::UiText>(element.GetInChildren<engine::UiText>(engine::Search::All));
}

engine::UiImage& Icon(SceneObject& parent, std::string name, float size, engine::Color color) {
  engine::UiImage& icon = Named(Portrait(parent, size, engine::Picture::Icon(std::move(name))), "Icon");
  icon.tint = color;
  icon.outline = CurrentTheme().IconOutline();
  return icon;
}

engine::UiImage& Portrait(SceneObject& parent, float size, engine::Picture picture) {
  return AddElement(parent, "Portrait", Placement::Flowing(Vec2(size))).Add<engine::UiImage>(std::move(picture));
}

}  // namespace content::ui
