#include "foundation/money/number_formatter.h"

#include <algorithm>

namespace foundation {

// Dividing by a power of 1000 only moves the decimal point, so this works on the digits.
std::string NumberFormatter::FormatShort(const Money& value, int decimalPlaces) {
  std::string text = value.ToString();
  if (text.starts_with('-')) return text;

  const size_t power = std::min((text.size() - 1) / 3, Suffixes.size() - 1);
  const size_t wholeDigits = text.size() - 3 * power;
  std::string fraction = text.substr(wholeDigits, std::max(decimalPlaces, 0));
  while (fraction.ends_with('0')) fraction.pop_back();

  text.resize(wholeDigits);
  if (!fraction.empty()) text += '.' + fraction;
  return text += Suffixes[power];
}

}  // namespace foundation
