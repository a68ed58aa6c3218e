#include "foundation/money/money.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace foundation {
namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr size_t kChunk = 18;  ///< Digits that fit in 64 bits.

/// `powers[k]` is ten to the power of `kChunk` times two to the power of k. Splitting the digits in halves takes a
/// few products of large numbers where one digit at a time took a step over the whole number for each digit.
Integer ReadDigits(std::string_view digits, std::vector<Integer>& powers) {
  if (digits.size() <= kChunk) {
    uint64_t value = 0;
    for (const char digit : digits) value = value * 10 + static_cast<uint64_t>(digit - '0');
    return value;
  }
  size_t k = 0;
  while (kChunk << (k + 1) < digits.size()) ++k;
  while (powers.size() <= k) {
    powers.push_back(powers.empty() ? Integer(1'000'000'000'000'000'000ULL) : powers.back() * powers.back());
  }
  const size_t low = kChunk << k;
  const size_t high = digits.size() - low;
  return ReadDigits(digits.substr(0, high), powers) * powers[k] + ReadDigits(digits.substr(high), powers);
}

}  // namespace

struct Money::Number {
  Integer value;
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
  if (text.empty() || !std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; })) {
    return std::nullopt;
  }
  std::vector<Integer> powers;
  Number number{ReadDigits(text, powers)};
  if (negative) number.value = -number.value;
  return Money(std::move(number));
}

Money Money::WholePartOf(double number) { return Money(Number{decltype(Number::value)(std::trunc(number))}); }

namespace {

/// Whole powers of one base, by exponent, made once.
class Powers {
 public:
  explicit Powers(Integer base) : base_(std::move(base)) {}
  /// Whether base^exponent surely exceeds the value, from their bit counts.
  bool SurelyAbove(const Integer& value, int exponent) const {
    if (value == 0) return base_ != 0;
    const double bits = exponent * std::log2(static_cast<double>(base_));
    return static_cast<double>(boost::multiprecision::msb(value)) + 2 < bits;
  }
  const Integer& Of(int exponent) {
    auto [found, added] = powers_.try_emplace(exponent);
    if (added) found->second = boost::multiprecision::pow(base_, static_cast<unsigned>(exponent));
    return found->second;
  }

 private:
  Integer base_;
  std::map<int, Integer> powers_;
};

constexpr int kFewestStepsToSplit = 64;

/// `steps` times value = value * k / d, each quotient cut, for a value of 0 or more. With value = h * d^n + l, n steps
/// give h * k^n + (n steps from l) exactly, since d^n, d^(n-1) and so on divide the h part at every step. So the
/// steps go in halves, and a number never takes a step of its own in more than a few dozen of them.
Integer Steps(Integer value, int steps, Powers& k, Powers& d) {
  if (steps <= kFewestStepsToSplit) {
    const Integer& kOnce = k.Of(1);
    const Integer& dOnce = d.Of(1);
    for (int step = 0; step < steps && value != 0; ++step) {
      value *= kOnce;
      value /= dOnce;
    }
    return value;
  }
  if (d.SurelyAbove(value, steps) || value < d.Of(steps)) {
    return Steps(Steps(std::move(value), steps / 2, k, d), steps - steps / 2, k, d);
  }
  const Integer& dn = d.Of(steps);
  Integer high;
  Integer low;
  boost::multiprecision::divide_qr(value, dn, high, low);
  return high * k.Of(steps) + Steps(std::move(low), steps, k, d);
}

}  // namespace

Money Money::ScaledRepeatedly(int64_t numerator, int64_t denominator, int times) const {
  // Rounding towards zero makes each step's size that of the sizes alone, and each step's sign flip with a negative
  // ratio.
  Integer value = Get().value;
  const bool negative = (value < 0) != (times > 0 && (numerator < 0) != (denominator < 0) && times % 2 == 1);
  Powers k(abs(Integer(numerator)));
  Powers d(abs(Integer(denominator)));
  value = Steps(abs(value), std::max(times, 0), k, d);
  if (negative) value = -value;
  return Money(Number{std::move(value)});
}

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
