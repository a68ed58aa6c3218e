#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace foundation {

/// A signed whole amount of any size.
class Money {
 public:
  Money() = default;
  Money(int64_t amount) : small_(amount) {}

  /// Reads decimal digits with an optional leading "-", and nothing else.
  static std::optional<Money> Parse(std::string_view text);
  /// Cuts the fraction off. Throws for infinity and for what is not a number.
  static Money WholePartOf(double number);

  /// `times` steps of amount = amount * numerator / denominator, each quotient rounded towards zero like `/`, in far
  /// fewer steps of arithmetic. The denominator is not 0.
  Money ScaledRepeatedly(int64_t numerator, int64_t denominator, int times) const;

  std::string ToString() const;
  size_t Hash() const;

  friend Money operator+(const Money& a, const Money& b);
  friend Money operator-(const Money& a, const Money& b);
  friend Money operator*(const Money& a, const Money& b);
  /// Both round the quotient towards zero.
  friend Money operator/(const Money& a, const Money& b);
  friend Money operator%(const Money& a, const Money& b);
  friend std::strong_ordering operator<=>(const Money& a, const Money& b);
  friend bool operator==(const Money& a, const Money& b) { return std::is_eq(a <=> b); }
  friend std::ostream& operator<<(std::ostream& out, const Money& money);

  Money& operator+=(const Money& other) { return *this = *this + other; }

 private:
  struct Number;  ///< Keeps a slow header out of this one.

  explicit Money(Number number);
  Number Get() const;

  int64_t small_ = 0;
  std::shared_ptr<const Number>
      large_;  ///< Only for an amount beyond 64 bits, so that the usual one allocates nothing.
};

}  // namespace foundation
