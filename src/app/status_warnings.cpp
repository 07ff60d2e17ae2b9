#include "app/status_warnings.h"

#include "texts.h"

namespace pairlink {

void StatusWarnings::set(StatusWarning warning, std::string_view text) {
  texts_.at(static_cast<std::size_t>(warning)) = text;
}

std::string StatusWarnings::line() const {
  std::string line;
  for (const std::string& text : texts_) {
    if (text.empty()) continue;
    if (!line.empty()) line += texts::kStatusSeparator;
    line += text;
  }
  return line.empty() ? std::string(texts::kStatusContact) : line;
}

}  // namespace pairlink
