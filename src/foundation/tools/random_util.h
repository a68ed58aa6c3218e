#pragma once

#include <vector>

#include "engine/core/random.h"

namespace foundation {

class RandomUtil {
 public:
  /// A uniformly chosen entry; an empty value for an empty list.
  template <class T>
  static T GetRandomItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list[engine::Random().Index(list.size())];
  }
};

}  // namespace foundation
