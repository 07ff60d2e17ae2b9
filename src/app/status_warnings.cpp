/*
 * Turns warnings into the status bar's line and its tooltip. warningText pairs a caller's brief
 * words with the fixed advice for the kind, and set keeps the pair in the slot numbered by the
 * enumerator. line and tip walk the slots in that order, so the enumerators' order decides
 * importance.
 */
#include "app/status_warnings.h"

#include <cstdint>
#include <utility>

#include "app/conversions.h"
#include "texts.h"

namespace pairlink {

namespace {

// Where the tooltip starts a new line.
constexpr std::string_view kLineBreak = "\r\n";

std::string_view fullTextOfKind(StatusWarning warning) {
  switch (warning) {
    case StatusWarning::gameElevated:
      return texts::kTipGameElevated;
    case StatusWarning::hotkeyTaken:
      return texts::kTipHotkeyTaken;
    case StatusWarning::gameMinimized:
      return texts::kTipGameMinimized;
    case StatusWarning::gameOffScreen:
      return texts::kTipGameOffScreen;
    case StatusWarning::gameCovered:
      return texts::kTipGameCovered;
    case StatusWarning::mouseButtonHeld:
      return texts::kTipMouseButtonHeld;
    case StatusWarning::pictureFailed:
      return texts::kTipBlankCapture;
    // Empty, so warningText repeats the brief form as the full one.
    case StatusWarning::boardUnreadable:
      return {};
  }
  return {};
}

}  // namespace

WarningText warningText(StatusWarning warning, std::string_view brief) {
  // Both forms stay empty: handing this result to set clears the warning's slot.
  if (brief.empty()) return {};
  const std::string_view full = fullTextOfKind(warning);
  return {std::string(brief), std::string(full.empty() ? brief : full)};
}

bool StatusWarnings::set(StatusWarning warning, WarningText text) {
  // A further enumerator needs kStatusWarningCount raised too, or at() throws here.
  WarningText& held = texts_.at(static_cast<std::size_t>(warning));
  if (held == text) return false;
  held = std::move(text);
  return true;
}

std::string StatusWarnings::line() const {
  const WarningText* first = nullptr;
  std::int32_t others = 0;
  for (const WarningText& text : texts_) {
    if (text.brief.empty()) continue;
    if (first) {
      ++others;
    } else {
      first = &text;
    }
  }
  if (!first) return std::string(texts::kStatusContact);
  if (others == 0) return first->brief;
  // With slots 1, 4 and 5 held, slot 1 is named and others is 2.
  return first->brief + std::string(texts::kStatusOthersBefore) + integerToText(others);
}

std::string StatusWarnings::tip() const {
  std::string tip;
  for (const WarningText& text : texts_) {
    // The brief form decides, as in line(), so both count the same warnings.
    if (text.brief.empty()) continue;
    if (!tip.empty()) tip += kLineBreak;
    tip += text.full;
  }
  return tip.empty() ? std::string(texts::kTipContact) : tip;
}

}  // namespace pairlink
