/*
 * Holds the conversions between text and numbers to the manner of atoi, atof and printf. Reading
 * stops at the first character that does not fit, and gives 0 when the text does not begin with a
 * number.
 */
#include "app/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pairlink {
namespace {

// In C, atoi leaves overflow undefined, so the limits are a rule of this function: 2147483648, one
// past the maximum, must still give the maximum.
TEST(TextToInteger, ReadsAsAtoiDoesAndHoldsOverflowAtTheLimits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const std::pair<const char*, std::int32_t> cases[] = {
      {"1000", 1000},
      {"", 0},
      {"abc", 0},
      {"  \t\n42", 42},
      {"+7", 7},
      {"-5", -5},
      {"12ab3", 12},
      {"- 5", 0},
      {"--5", 0},
      {"1.9", 1},
      {"0009", 9},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"99999999999999999999", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"-99999999999999999999", kMin},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(textToInteger(text), expected) << '"' << text << '"';
  }
}

TEST(TextToNumber, ReadsAsAtofDoes) {
  const std::pair<const char*, double> cases[] = {
      {"250", 250}, {"", 0}, {" -5", -5}, {"1.5e3", 1500}, {"12x", 12}, {".5", 0.5}, {"x1", 0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(textToNumber(text), expected) << '"' << text << '"';
  }
  // Unlike the integer reader, this one does not hold an overflow at the largest finite value.
  EXPECT_TRUE(std::isinf(textToNumber("1e999")));
}

TEST(NumberToText, FormatsAsPrintfDoes) {
  const std::pair<double, const char*> cases[] = {
      {1, "1"},
      {0.25, "0.25"},
      {0.001, "0.001"},
      {9.999, "9.999"},
      {-0.005, "-0.005"},
      {0, "0"},
      {1.0 / 3, "0.3333333333333"},
      {1e20, "1e+20"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(numberToText(value), expected);
  EXPECT_EQ(integerToText(-5), "-5");
  // The minimum has no positive counterpart in 32 bits, so negating it before writing the digits
  // would overflow.
  EXPECT_EQ(integerToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
}  // namespace pairlink
