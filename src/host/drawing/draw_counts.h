#pragma once

#include <cstddef>

namespace host {

/// What one frame cost, shadows and portraits included.
struct DrawCounts {
  int drawCalls = 0;
  size_t triangles = 0;

  void AddCall(size_t triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
  }
};

}  // namespace host
