/*
 * Formats the window's position, presses and game events as log text. The functions only return
 * strings without line ends and leave the writing to the caller. An event gives one line, except a
 * dealt board, which gives a heading and its rows.
 */
#include "log_lines.h"

#include "board_text.h"

namespace pairlink::gamesim {

namespace {

std::string pair(std::int32_t a, std::int32_t b) {
  return std::to_string(a) + "," + std::to_string(b);
}

std::string cellText(CellPos cell) { return pair(cell.column, cell.row); }

const char* screenName(Screen screen) {
  switch (screen) {
    case Screen::Ready:
      return "ready";
    case Screen::Round:
      return "round";
    case Screen::RoundOver:
      return "over";
  }
  // Reached only by a value outside the enum; the switch covers each named screen.
  return "";
}

}  // namespace

// A window from 324,64 to 1024,704 with its client origin at 3,26 gives "start
// window=324,64,1024,704 frame=3,26".
std::string startLine(Rect window, Point frameOffset) {
  return "start window=" + pair(window.left, window.top) + "," + pair(window.right, window.bottom) +
         " frame=" + pair(frameOffset.x, frameOffset.y);
}

std::string pressLine(Point screenPoint, Point windowPoint, std::optional<CellPos> cell,
                      std::uint32_t tick, std::uint64_t microseconds) {
  return "press screen=" + pair(screenPoint.x, screenPoint.y) +
         " window=" + pair(windowPoint.x, windowPoint.y) +
         " cell=" + (cell ? cellText(*cell) : std::string("none")) +
         " tick=" + std::to_string(tick) + " us=" + std::to_string(microseconds);
}

// The board is read for BoardDealt only. The event carries no copy of it, so the caller must pass
// the board before later moves change it.
std::vector<std::string> eventLines(const GameEvent& event, const Board& board) {
  using Kind = GameEvent::Kind;
  switch (event.kind) {
    case Kind::BoardDealt:
      return boardBlock(board);
    case Kind::ScreenShown:
      return {std::string("screen ") + screenName(event.screen)};
    case Kind::Selected:
      return {"select " + cellText(event.first)};
    case Kind::Unselected:
      return {"unselect"};
    case Kind::Removed:
      return {"remove " + cellText(event.first) + " " + cellText(event.second)};
    case Kind::Reshuffled:
      return {"reshuffle"};
  }
  return {};
}

std::vector<std::string> boardBlock(const Board& board) {
  std::vector<std::string> lines{"board"};
  // The temporary from boardLines lives until the loop ends, so its strings can be moved out.
  for (std::string& line : boardLines(board)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace pairlink::gamesim
