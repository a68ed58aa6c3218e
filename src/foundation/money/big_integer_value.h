#pragma once

#include "foundation/money/money.h"

namespace foundation {

/// Money as a data asset holds it: decimal text, parsed on first use.
class BigIntegerValue {
 public:
  BigIntegerValue() = default;
  explicit BigIntegerValue(const Money& amount) { SetBigInt(amount); }
  static BigIntegerValue FromText(std::string text);
  static BigIntegerValue Zero() { return BigIntegerValue(0); }

  /// 0 for an empty text. Throws for one that is not decimal.
  const Money& BigInt() const;
  void SetBigInt(const Money& amount);

  std::string ToString() const { return BigInt().ToString(); }
  size_t GetHashCode() const { return BigInt().Hash(); }
  bool Equals(const BigIntegerValue& other) const { return *this == other; }
  /// Negative, 0 or positive.
  int CompareTo(const BigIntegerValue& other) const { return (*this > other) - (*this < other); }

  BigIntegerValue operator+(const BigIntegerValue& other) const { return BigIntegerValue(BigInt() + other.BigInt()); }
  BigIntegerValue operator-(const BigIntegerValue& other) const { return BigIntegerValue(BigInt() - other.BigInt()); }
  BigIntegerValue operator*(const BigIntegerValue& other) const { return BigIntegerValue(BigInt() * other.BigInt()); }
  std::strong_ordering operator<=>(const BigIntegerValue& other) const { return BigInt() <=> other.BigInt(); }
  bool operator==(const BigIntegerValue& other) const { return BigInt() == other.BigInt(); }

 private:
  std::string value;
  mutable std::optional<Money> cachedValue;
};

}  // namespace foundation
