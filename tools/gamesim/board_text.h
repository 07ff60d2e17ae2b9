#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/board.h"

namespace pairlink::gamesim {

// A board as text: 11 lines, one per row from the top, each of 19 tile kinds
// (0 = empty) separated by blanks. The log writes boards the same way, so a
// board from the log can be played again.

// The board, or a message that says what is wrong with the text. Blank lines
// and a '\r' before each line end are allowed.
std::variant<Board, std::string> parseBoardText(std::string_view text);

// The board in a text file, or a message that says why there is none.
std::variant<Board, std::string> loadBoardFile(const std::string& path);

// The 11 lines, without line ends.
std::vector<std::string> boardLines(const Board& board);

}  // namespace pairlink::gamesim
