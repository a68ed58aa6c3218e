#pragma once

#include "engine/core/shared.h"

namespace widgets::ScreenStack {

/// Counts from 1, separately for each `T`.
template <class T>
class UniqueID {
 public:
  static int NextUID() { return ++engine::Shared<UniqueID>().currentUID; }

 private:
  int currentUID = 0;
};

}  // namespace widgets::ScreenStack
