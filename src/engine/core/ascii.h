#pragma once

#include <string>
#include <string_view>

namespace engine {

// These change only the 26 letters, whatever the locale.

inline std::string AsciiUpper(std::string_view text) {
  std::string changed(text);
  for (char& letter : changed) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return changed;
}

inline std::string AsciiLower(std::string_view text) {
  std::string changed(text);
  for (char& letter : changed) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return changed;
}

}  // namespace engine
