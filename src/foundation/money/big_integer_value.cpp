/*
 * Holds an amount as text and parses it when it is first read; SetBigInt sets the text and
 * cachedValue together so that they agree.
 */
#include "foundation/money/big_integer_value.h"

#include <stdexcept>

namespace foundation {

BigIntegerValue BigIntegerValue::FromText(std::string text) {
  BigIntegerValue result;
  result.value = std::move(text);
  return result;
}

const Money& BigIntegerValue::BigInt() const {
  if (!cachedValue) cachedValue = value.empty() ? Money() : Money::Parse(value);
  // A failed parse leaves cachedValue empty, so a later call parses and throws again.
  if (!cachedValue) throw std::invalid_argument('"' + value + "\" is not a decimal integer");
  return *cachedValue;
}

void BigIntegerValue::SetBigInt(const Money& amount) {
  cachedValue = amount;
  value = amount.ToString();
}

}  // namespace foundation
