// The panel's layout was made for the 12-pixel Song face that Chinese Windows
// gives as its GUI font: each Chinese character a 12-pixel cell, each other
// character half of one, the baseline 10 pixels down the cell. Laid out so,
// every text of the panel fits where its control draws it, and the panel
// keeps that font for every control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/panel_layout.h"
#include "app/panel_texts.h"
#include "app/status_warnings.h"
#include "app/text_fit.h"
#include "texts.h"
#include "version.h"

namespace pairlink {
namespace {

constexpr std::int32_t kCell = 12;
constexpr std::int32_t kHalfCell = 6;
constexpr std::int32_t kBaseline = 10;

// Windows' classic metrics: the sunken edge of an edit box and a status bar's
// part, an edit box's margins, a push button's raised edge, and a check box's
// 13-pixel box with half a digit's width after it.
constexpr std::int32_t kEdge = 2;
constexpr std::int32_t kEditMargin = 2;
constexpr std::int32_t kCheckBoxText = 13 + kHalfCell / 2;
// The status bar spans the panel's client area, 264 pixels wide, and sets its
// text 3 pixels in from each side of a part.
constexpr std::int32_t kClientWidth = 264;
constexpr std::int32_t kStatusTextInset = 3;

// One character of a GBK text: a lead byte and its trail byte, or one byte.
std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = static_cast<unsigned char>(text[at]) >= 0x81 ? 2 : 1;
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

std::int32_t widthOf(std::string_view character) {
  return character.size() == 2 ? kCell : kHalfCell;
}

// The text's lines broken at CR LF and, with `wrapWidth`, before a Chinese
// character or a run of other characters that would pass it.
std::vector<std::int32_t> lineWidths(std::string_view text, std::int32_t wrapWidth) {
  std::vector<std::int32_t> lines{0};
  std::int32_t word = 0;  // the run of single-byte characters not yet placed
  const auto place = [&](std::int32_t width) {
    if (wrapWidth > 0 && lines.back() > 0 && lines.back() + width > wrapWidth) lines.push_back(0);
    lines.back() += width;
  };
  for (const std::string_view character : charactersOf(text)) {
    if (character == "\r") continue;
    if (character.size() == 1 && character != "\n" && character != " ") {
      word += kHalfCell;
      continue;
    }
    place(word);
    word = 0;
    if (character == "\n") {
      lines.push_back(0);
    } else {
      place(widthOf(character));
    }
  }
  place(word);
  return lines;
}

TextBlock laidOut(std::string_view text, std::int32_t wrapWidth) {
  const std::vector<std::int32_t> lines = lineWidths(text, wrapWidth);
  const auto height = static_cast<std::int32_t>(lines.size()) * kCell;
  return {*std::max_element(lines.begin(), lines.end()), height, height - kCell + kBaseline};
}

// Where the control in `row` draws its text, cut off where a control made
// after it and painting its background lies over it.
TextRoom roomOf(std::size_t row) {
  const WidgetLayout& widget = kPanelLayout[row];
  TextRoom room{widget.width, widget.height, 0};
  switch (widget.kind) {
    case WidgetKind::edit:
    case WidgetKind::readOnlyEdit:
      room = {widget.width - 2 * (kEdge + kEditMargin), widget.height - 2 * kEdge, 0};
      break;
    case WidgetKind::button:
      room = {widget.width - 2 * kEdge, widget.height - 2 * kEdge, 0};
      break;
    case WidgetKind::checkBox:
      room.width -= kCheckBoxText;
      break;
    default:
      break;
  }
  room.clearHeight = room.height;
  for (std::size_t later = row + 1; later < std::size(kPanelLayout); ++later) {
    const WidgetLayout& over = kPanelLayout[later];
    const bool overlaps = over.x < widget.x + widget.width && widget.x < over.x + over.width &&
                          over.y < widget.y + widget.height && widget.y < over.y + over.height;
    if (isOnPanel(over) && over.kind != WidgetKind::transparentLabel && overlaps) {
      room.clearHeight = std::min(room.clearHeight, over.y - widget.y);
    }
  }
  return room;
}

TEST(SongFaceLayout, EveryControlsTextFitsAndKeepsTheSystemsFont) {
  std::size_t checked = 0;
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    const WidgetLayout& widget = kPanelLayout[row];
    const std::vector<std::string_view> texts = textsShownBy(widget);
    if (!isOnPanel(widget) || texts.empty()) continue;
    const bool wraps =
        widget.kind == WidgetKind::label || widget.kind == WidgetKind::transparentLabel;
    const TextRoom room = roomOf(row);
    const auto measure = [&](std::int32_t) {
      std::vector<TextBlock> blocks;
      for (const std::string_view text : texts)
        blocks.push_back(laidOut(text, wraps ? room.width : 0));
      return blocks;
    };
    for (const TextBlock& text : measure(kCell)) {
      EXPECT_TRUE(fitsIn(text, room)) << "row " << row << ": " << text.width << " x " << text.height
                                      << ", baseline " << text.lastBaseline << " in " << room.width
                                      << " x " << room.height << ", clear " << room.clearHeight;
    }
    EXPECT_EQ(fittingTextSize(kCell, room, measure), kCell) << "row " << row;
    ++checked;
  }
  // The three labels, the two check boxes, the two edit boxes, the period and
  // the two buttons.
  EXPECT_EQ(checked, 10u);
}

// What the status bar's second part shows: every warning first, with every
// number of less important ones after it.
std::vector<std::string> statusLines() {
  const std::pair<StatusWarning, std::string_view> briefs[] = {
      {StatusWarning::gameElevated, texts::kStatusGameElevated},
      {StatusWarning::hotkeyTaken, texts::kStatusHotkeyTaken},
      {StatusWarning::gameMinimized, texts::kStatusGameMinimized},
      {StatusWarning::gameOffScreen, texts::kStatusGameOffScreen},
      {StatusWarning::gameCovered, texts::kStatusGameCovered},
      {StatusWarning::mouseButtonHeld, texts::kStatusMouseButtonHeld},
      {StatusWarning::boardUnreadable, texts::kHintBlankCapture},
      {StatusWarning::boardUnreadable, texts::kHintNoTiles},
      {StatusWarning::boardUnreadable, texts::kHintOddKinds},
  };
  std::vector<std::string> lines{StatusWarnings().line()};
  for (std::size_t first = 0; first < std::size(briefs); ++first) {
    StatusWarnings warnings;
    for (std::size_t next = first; next < std::size(briefs); ++next) {
      warnings.set(briefs[next].first, warningText(briefs[next].first, briefs[next].second));
      lines.push_back(warnings.line());
    }
  }
  return lines;
}

TEST(SongFaceLayout, EveryTextOfTheStatusBarFitsItsPart) {
  const auto roomOfPart = [](std::int32_t left, std::int32_t width) {
    const std::int32_t shown = std::min(left + width, kClientWidth) - left;
    return TextRoom{shown - 2 * (kEdge + kStatusTextInset), 20 - 2 * kEdge, 20 - 2 * kEdge};
  };
  const TextRoom edition = roomOfPart(0, kStatusPartWidths[0]);
  const TextRoom message = roomOfPart(kStatusPartWidths[0], kStatusPartWidths[1]);
  EXPECT_TRUE(fitsIn(laidOut(kEditionLabel, 0), edition));
  for (const std::string& line : statusLines()) {
    const TextBlock text = laidOut(line, 0);
    EXPECT_TRUE(fitsIn(text, message)) << text.width << " in " << message.width;
  }
}

}  // namespace
}  // namespace pairlink
