#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace widgets {

/// The entrance of a panel's card. It runs on real time, so that it also plays while the game stands still.
class PopupAnimator : public engine::Component {
 public:
  /// The one state is "Open": the object springs to its full size. Another name is a warning in the log.
  void Play(std::string_view state);
};

}  // namespace widgets
