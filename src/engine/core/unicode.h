#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Decomposes UTF-8 text, drops its non-spacing marks and composes it again. Invalid text is returned as it is.
std::string WithoutNonSpacingMarks(std::string_view text);

}  // namespace engine
