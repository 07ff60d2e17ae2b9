#pragma once

#include <string_view>

#include "board/board.h"

namespace pairlink::testing {

// A board drawn as up to 11 rows of 19 characters: '.' is an empty cell, '?'
// a cell not seen, any other character a tile whose type is that character's
// code. Missing rows and
// columns are empty.
Board boardFromPicture(std::string_view picture);

// Every cell holds a tile, each of type 1.
Board fullBoard();

}  // namespace pairlink::testing
