#pragma once

#include <string>
#include <vector>

namespace art {

/// The 227 colours that a new palette starts with. Models store indices into it: never reorder it.
std::vector<std::string> DefaultPalette();

}  // namespace art
