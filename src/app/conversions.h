#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pairlink {

// The panel's conversions between texts and numbers, after the C library's
// rules, with every result defined: what would overflow is held at the limit.

// Leading blanks, an optional sign, decimal digits up to the first other
// character; no digits gives 0 (atoi).
std::int32_t textToInteger(std::string_view text);

// The same with an optional fraction and exponent, in double precision (atof).
double textToNumber(std::string_view text);

// Decimal, "-" for negatives ("%d").
std::string integerToText(std::int32_t value);

// At most 13 significant digits, no trailing zeros or point ("%.13g").
std::string numberToText(double value);

}  // namespace pairlink
