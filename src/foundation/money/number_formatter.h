#pragma once

#include <array>

#include "foundation/money/money.h"

namespace foundation {

class NumberFormatter {
 public:
  /// One for each power of 1000.
  static constexpr std::array<std::string_view, 13> Suffixes{"",   "K",  "M",  "B",  "T",  "Q", "Qd",
                                                             "Qn", "Sx", "Sp", "Oc", "No", "Dc"};

  /// 2,345,678 reads "2.3M". The fraction is cut, never rounded up.
  static std::string FormatShort(const Money& value, int decimalPlaces);
};

}  // namespace foundation
