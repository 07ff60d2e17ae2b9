#include "app/panel_texts.h"

namespace pairlink {

namespace {

// The widest numbers the speed controls show: the milliseconds edit holds at
// most four characters, the seconds edit shows a thousandth of them and the
// period label the period they start.
constexpr std::string_view kWidestMilliseconds = "9999";
constexpr std::string_view kWidestSeconds = "-0.999";
constexpr std::string_view kWidestPeriod = "9999";

}  // namespace

std::vector<std::string_view> textsShownBy(const WidgetLayout& widget) {
  std::vector<std::string_view> texts;
  if (!widget.text.empty()) texts.push_back(widget.text);
  if (!widget.control) return texts;
  switch (*widget.control) {
    case Control::secondsEdit:
      texts.push_back(kWidestSeconds);
      break;
    case Control::millisecondsEdit:
      texts.push_back(kWidestMilliseconds);
      break;
    case Control::periodLabel:
      texts.push_back(kWidestPeriod);
      break;
    case Control::autoRunButton:
      texts.push_back(texts::kAutoRunStop);
      break;
    default:
      break;
  }
  return texts;
}

}  // namespace pairlink
