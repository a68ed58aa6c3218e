#pragma once

#include <string>
#include <utility>

#include "engine/graphics/model.h"

namespace engine {

/// An icon of the icon font, the portrait of a model, or nothing. It is only rendered when it is first shown.
class Picture {
 public:
  Picture() = default;

  /// `name` is the glyph's name in the icon font, such as "cash" or "run-fast".
  static Picture Icon(std::string name) {
    Picture picture;
    picture.icon_ = std::move(name);
    return picture;
  }

  /// The model seen from its front (+z), a little from above and from the side.
  static Picture Portrait(SharedModel model) {
    Picture picture;
    picture.model_ = std::move(model);
    return picture;
  }

  const std::string& IconName() const { return icon_; }
  const SharedModel& PortraitModel() const { return model_; }

  explicit operator bool() const { return model_ || !icon_.empty(); }
  bool operator==(const Picture&) const = default;

 private:
  std::string icon_;
  SharedModel model_;
};

}  // namespace engine
