/*
 * Checks whole-number money of unlimited size: reading and writing text, short display forms,
 * repeated scaling and comparison. Expected values come from the text itself or from plain
 * step-by-step calculation, so the faster paths are measured against the simple ones.
 */
#include <gtest/gtest.h>

#include "foundation/money/big_integer_value.h"
#include "foundation/money/number_formatter.h"

namespace foundation {
namespace {

TEST(NumberFormatter, CutsTheFractionInsteadOfRoundingUp) {
  // Digits beyond the wanted places are cut and trailing zeros dropped: 1050 is 1.05K, cut to 1.0K
  // and shown as "1K", while 999999 stays "999.9K". Negative amounts are not shortened, and past
  // the last suffix the number in front just grows, as in "1000Dc".
  const struct {
    std::string amount;
    int places;
    const char* text;
  } cases[] = {{"0", 1, "0"},
               {"999", 1, "999"},
               {"1050", 1, "1K"},
               {"1500", 1, "1.5K"},
               {"1500", 0, "1K"},
               {"999999", 1, "999.9K"},
               {"2345678", 1, "2.3M"},
               {"1050000", 2, "1.05M"},
               {"1005000", 2, "1M"},
               {"-5000", 1, "-5000"},
               {'1' + std::string(36, '0'), 1, "1Dc"},
               {'1' + std::string(39, '0'), 1, "1000Dc"}};
  for (const auto& [amount, places, text] : cases) {
    EXPECT_EQ(NumberFormatter::FormatShort(*Money::Parse(amount), places), text);
  }
}

TEST(Money, ReadsDecimalTextOnly) {
  // A leading zero does not mean octal.
  EXPECT_EQ(Money::Parse("010"), 10);
  EXPECT_EQ(Money::Parse("-7"), -7);
  for (const char* text : {"", "-", "0x10", "1 ", "+1", "1e3", "1.0"}) EXPECT_FALSE(Money::Parse(text)) << text;
}

TEST(Money, ReadsLongTextExactly) {
  std::string digits;
  // Gives a mixed but repeatable row of digits.
  for (int i = 0; i < 2'000; ++i) digits += static_cast<char>('0' + (i * 7 + i / 13) % 10);
  for (const size_t length : {1, 18, 19, 36, 37, 73, 300, 2'000}) {
    // The 9 in front rules out a leading zero, which ToString would not give back. 18 digits still
    // fit into 64 signed bits; 19 may not.
    const std::string text = "9" + digits.substr(0, length - 1);
    EXPECT_EQ(Money::Parse(text)->ToString(), text);
    EXPECT_EQ(Money::Parse("-000" + text)->ToString(), "-" + text);
  }
}

TEST(Money, ScalesInBigStridesExactlyAsStepByStep) {
  const struct {
    const char* amount;
    int64_t numerator;
    int64_t denominator;
    int times;
  } cases[] = {{"200", 1100, 1000, 5'000},
               {"-200", 1100, 1000, 777},
               {"123456789012345678901", -1500, 1000, 333},
               {"5", INT32_MIN, 1000, 41},
               {"99999", 999, 1000, 20'000},
               {"7", 0, 1000, 5},
               {"31", 1000, 1000, 40'000},
               {"31", 7, 3, 0}};
  for (const auto& [amount, numerator, denominator, times] : cases) {
    Money expected = *Money::Parse(amount);
    // Every step drops its fraction, so multiplying by the whole power at once would differ: 200
    // at 11/10 goes 220, 242, 266, 292, 321, whereas 200 * 1.1^5 is 322.1.
    for (int step = 0; step < times; ++step) expected = expected * numerator / denominator;
    EXPECT_EQ(Money::Parse(amount)->ScaledRepeatedly(numerator, denominator, times), expected)
        << amount << " " << times;
  }
}

TEST(BigIntegerValue, CalculatesExactlyBeyondSixtyFourBits) {
  const auto big = BigIntegerValue::FromText("10000000000000000000");
  // 10^19 is already too large for a signed 64-bit integer; its square less one is 38 nines.
  EXPECT_EQ((big * big - BigIntegerValue(1)).ToString(), std::string(38, '9'));
  EXPECT_EQ(BigIntegerValue().CompareTo(BigIntegerValue::Zero()), 0);
  EXPECT_LT(BigIntegerValue::FromText("9").CompareTo(big), 0);
  EXPECT_THROW(BigIntegerValue::FromText("much").BigInt(), std::invalid_argument);
}

}  // namespace
}  // namespace foundation
