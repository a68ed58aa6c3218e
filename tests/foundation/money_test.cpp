#include <gtest/gtest.h>

#include "foundation/money/big_integer_value.h"
#include "foundation/money/number_formatter.h"

namespace foundation {
namespace {

TEST(NumberFormatter, CutsTheFractionInsteadOfRoundingUp) {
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
  EXPECT_EQ(Money::Parse("010"), 10);
  EXPECT_EQ(Money::Parse("-7"), -7);
  for (const char* text : {"", "-", "0x10", "1 ", "+1", "1e3", "1.0"}) EXPECT_FALSE(Money::Parse(text)) << text;
}

TEST(BigIntegerValue, CalculatesExactlyBeyondSixtyFourBits) {
  const auto big = BigIntegerValue::FromText("10000000000000000000");
  EXPECT_EQ((big * big - BigIntegerValue(1)).ToString(), std::string(38, '9'));
  EXPECT_EQ(BigIntegerValue().CompareTo(BigIntegerValue::Zero()), 0);
  EXPECT_LT(BigIntegerValue::FromText("9").CompareTo(big), 0);
  EXPECT_THROW(BigIntegerValue::FromText("much").BigInt(), std::invalid_argument);
}

}  // namespace
}  // namespace foundation
