#include "foundation/money/money.h"

#include <cmath>
#include <limits>

#include <boost/multiprecision/cpp_int.hpp>

namespace foundation {

struct Money::Number {
  boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off> value;
};

Money::Money(Number number) {
  using Limits = std::numeric_limits<int64_t>;
  if (number.value >= Limits::min() && number.value <= Limits::max()) {
    small_ = static_cast<int64_t>(number.value);
  } else {
    large_ = std::make_shared<const Number>(std::move(number));
  }
}

Money::Number Money::Get() const { return large_ ? *large_ : Number{small_}; }

// By hand, because the library reads "010" as 8 and "0x10" as 16.
std::optional<Money> Money::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;

  Number number;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number.value *= 10;
    number.value += digit - '0';
  }
  if (negative) number.value = -number.value;
  return Money(std::move(number));
}

Money Money::WholePartOf(double number) { return Money(Number{decltype(Number::value)(std::trunc(number))}); }

std::string Money::ToString() const { return large_ ? large_->value.str() : std::to_string(small_); }
size_t Money::Hash() const { return hash_value(Get().value); }

Money operator+(const Money& a, const Money& b) { return Money(Money::Number{a.Get().value + b.Get().value}); }
Money operator-(const Money& a, const Money& b) { return Money(Money::Number{a.Get().value - b.Get().value}); }
Money operator*(const Money& a, const Money& b) { return Money(Money::Number{a.Get().value * b.Get().value}); }
Money operator/(const Money& a, const Money& b) { return Money(Money::Number{a.Get().value / b.Get().value}); }
Money operator%(const Money& a, const Money& b) { return Money(Money::Number{a.Get().value % b.Get().value}); }

std::strong_ordering operator<=>(const Money& a, const Money& b) { return a.Get().value.compare(b.Get().value) <=> 0; }

std::ostream& operator<<(std::ostream& out, const Money& money) { return out << money.ToString(); }

}  // namespace foundation
