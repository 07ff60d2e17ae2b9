/*
 * Parses and formats the numbers of the panel's edits and labels, accepting any text: input
 * without digits reads as 0 and nothing is reported as an error.
 */
#include "app/conversions.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace pairlink {

namespace {

// The blanks that atoi and atof skip: isspace in the C locale.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view skipBlanks(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  return text.substr(start);
}

}  // namespace

// Sums in 64 bits and stops at the limit, so no length of digits can overflow: "-12ab" gives -12
// and "2147483648" gives 2147483647.
std::int32_t textToInteger(std::string_view text) {
  text = skipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // The magnitude of the lowest value, 2147483648, is one above kMax and fits only in the wider
  // type.
  constexpr std::int64_t kMin = -std::int64_t{std::numeric_limits<std::int32_t>::min()};
  const std::int64_t limit = negative ? kMin : kMax;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude >= limit) {
      magnitude = limit;
      break;
    }
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

double textToNumber(std::string_view text) {
  // strtod reads the same form as atof, and defines the result on overflow.
  const std::string terminated(text);
  return std::strtod(terminated.c_str(), nullptr);
}

std::string integerToText(std::int32_t value) { return std::to_string(value); }

std::string numberToText(double value) {
  char buffer[32];
  // The longest result, such as "-1.234567890123e-308", takes 20 characters and the terminator,
  // well within the buffer.
  std::snprintf(buffer, sizeof buffer, "%.13g", value);
  return buffer;
}

}  // namespace pairlink
