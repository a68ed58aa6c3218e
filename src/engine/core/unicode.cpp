#include "engine/core/unicode.h"

#include <utf8proc.h>

#include <vector>

namespace engine {

std::string WithoutNonSpacingMarks(std::string_view text) {
  std::vector<utf8proc_int32_t> characters;
  const auto decompose = [&] {
    return utf8proc_decompose(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text),
                              characters.data(), std::ssize(characters), UTF8PROC_DECOMPOSE);
  };
  const utf8proc_ssize_t needed = decompose();
  if (needed <= 0) return std::string(text);
  characters.resize(needed);
  decompose();

  std::erase_if(characters, [](auto character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_MN; });
  const utf8proc_ssize_t count = std::ssize(characters);
  characters.push_back(0);  // The text is encoded in place, and needs room for a terminator.
  // Without the stability flag, the library composes again the few characters that are excluded from composition.
  const utf8proc_ssize_t bytes =
      utf8proc_reencode(characters.data(), count, static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
  return {reinterpret_cast<const char*>(characters.data()), static_cast<size_t>(bytes)};
}

}  // namespace engine
