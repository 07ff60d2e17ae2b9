/*
 * Converts boards to and from text, with each failure passed back as the string side of a variant.
 * loadBoardFile reads a whole file and hands it to parseBoardText, which cuts the text into lines
 * and words and checks both counts before it sets the cells of a row. boardLines writes the same
 * row form, so its output parses back as long as the kinds lie within 0 to kMaxKind.
 */
#include "board_text.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "board_dealing.h"

namespace pairlink::gamesim {

namespace {

// The views point into `text`, so its characters must outlive the result. Lines of nothing but
// blanks are dropped here, so row numbers in later messages count only the lines that hold
// something.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") != std::string_view::npos) lines.push_back(line);
    // A last line without '\n' ends here. Going on would add 1 to npos, which wraps to 0, and the
    // loop would never finish.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = line.find_first_not_of(" \t"); at != std::string_view::npos;) {
    const std::size_t end = line.find_first_of(" \t", at);
    // For the last word `end` may be npos; the huge length is then cut by substr to what is left
    // of the line.
    words.push_back(line.substr(at, end - at));
    at = end == std::string_view::npos ? end : line.find_first_not_of(" \t", end);
  }
  return words;
}

}  // namespace

std::variant<Board, std::string> parseBoardText(std::string_view text) {
  const std::vector<std::string_view> lines = splitLines(text);
  if (lines.size() != Board::kRows) {
    return "a board has 11 lines of tile kinds, this one has " + std::to_string(lines.size());
  }
  Board board;
  for (std::int32_t row = 1; row <= Board::kRows; ++row) {
    const std::vector<std::string_view> words =
        splitWords(lines[static_cast<std::size_t>(row - 1)]);
    if (words.size() != Board::kColumns) {
      return "row " + std::to_string(row) + " has " + std::to_string(words.size()) +
             " kinds instead of 19";
    }
    for (std::int32_t column = 1; column <= Board::kColumns; ++column) {
      const std::string_view word = words[static_cast<std::size_t>(column - 1)];
      TileType kind = 0;
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), kind);
      // from_chars stops at the first character it can't use: "12x" yields 12 with `end` on the x,
      // so the word is refused. 1000 parses but exceeds kMaxKind.
      if (error != std::errc() || end != word.data() + word.size() || kind < 0 || kind > kMaxKind) {
        return "row " + std::to_string(row) + ", column " + std::to_string(column) + ": \"" +
               std::string(word) + "\" is not a kind from 0 to " + std::to_string(kMaxKind);
      }
      board.setType(CellPos{column, row}, kind);
    }
  }
  return board;
}

std::variant<Board, std::string> loadBoardFile(const std::string& path) {
  // Binary mode leaves any '\r' in place; splitLines takes it off.
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot read the board file " + path;
  std::ostringstream text;
  text << file.rdbuf();
  std::variant<Board, std::string> board = parseBoardText(text.str());
  if (auto* message = std::get_if<std::string>(&board)) *message = path + ": " + *message;
  return board;
}

std::vector<std::string> boardLines(const Board& board) {
  std::vector<std::string> lines;
  for (std::int32_t row = 1; row <= Board::kRows; ++row) {
    std::string line;
    for (std::int32_t column = 1; column <= Board::kColumns; ++column) {
      if (column > 1) line += ' ';
      line += std::to_string(board.type(CellPos{column, row}));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace pairlink::gamesim
