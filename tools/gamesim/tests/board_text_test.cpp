/*
 * Checks the text form of a board in both directions, and the messages for text or files that
 * cannot be used. Parsing and loading return either a Board or a message, so each test first
 * asserts which of the two it got. Two helpers build the input: one makes a row of 19 kinds, the
 * other fills up to 11 rows.
 */
#include "board_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace pairlink::gamesim {
namespace {

// The given kind and 18 zeros. Passing "1 0" therefore yields a row of 20 kinds, which the error
// cases use.
std::string rowOf(const std::string& kind) {
  std::string line = kind;
  for (int i = 1; i < 19; ++i) line += " 0";
  return line;
}

std::string elevenRows(const std::string& firstRow) {
  std::string text = firstRow + "\n";
  for (int row = 2; row <= 11; ++row) text += rowOf("0") + "\n";
  return text;
}

TEST(BoardText, ReadsKindsRowByRowAndWritesThemBackTheSameWay) {
  // The text begins with a blank line, separates kinds by two spaces and ends its rows with a
  // carriage return and line feed; the parser has to accept all three.
  std::string text = "\n";
  for (int row = 1; row <= 11; ++row) {
    for (int column = 1; column <= 19; ++column) {
      text += std::to_string((row * 19 + column) % 7) + (column < 19 ? "  " : "\r\n");
    }
  }
  const auto parsed = parseBoardText(text);
  // The message after << is evaluated just when the assertion fails, so std::get does not throw on
  // a good parse.
  ASSERT_TRUE(std::holds_alternative<Board>(parsed)) << std::get<std::string>(parsed);
  const Board& board = std::get<Board>(parsed);
  // Row 1, column 1 holds (19 + 1) % 7 = 6.
  EXPECT_EQ(board.type({1, 1}), 6);
  EXPECT_EQ(board.type({19, 11}), (11 * 19 + 19) % 7);

  const std::vector<std::string> lines = boardLines(board);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "6 0 1 2 3 4 5 6 0 1 2 3 4 5 6 0 1 2 3");
  std::string written;
  for (const std::string& line : lines) written += line + "\n";
  const auto again = parseBoardText(written);
  ASSERT_TRUE(std::holds_alternative<Board>(again));
  EXPECT_EQ(boardLines(std::get<Board>(again)), lines);
}

TEST(BoardText, SaysWhatIsWrongWithABadBoard) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {elevenRows(rowOf("1")) + rowOf("0") + "\n",
       "a board has 11 lines of tile kinds, this one has 12"},
      {"", "a board has 11 lines of tile kinds, this one has 0"},
      {elevenRows(rowOf("1") + " 0"), "row 1 has 20 kinds instead of 19"},
      {elevenRows(rowOf("-1")), "row 1, column 1: \"-1\" is not a kind from 0 to 999"},
      {elevenRows(rowOf("1000")), "row 1, column 1: \"1000\" is not a kind from 0 to 999"},
      {elevenRows(rowOf("7x")), "row 1, column 1: \"7x\" is not a kind from 0 to 999"},
  };
  for (const Case& c : cases) {
    const auto parsed = parseBoardText(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

TEST(BoardText, LoadsABoardFileOrSaysWhyNot) {
  const std::string path = ::testing::TempDir() + "gamesim_board_text_test.txt";
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the file is loaded.
  std::ofstream(path) << elevenRows(rowOf("5"));
  const auto loaded = loadBoardFile(path);
  ASSERT_TRUE(std::holds_alternative<Board>(loaded));
  EXPECT_EQ(std::get<Board>(loaded).type({1, 1}), 5);
  std::remove(path.c_str());

  // The file has just been removed, so the same path now serves as the missing one.
  const auto missing = loadBoardFile(path);
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), "cannot read the board file " + path);
}

}  // namespace
}  // namespace pairlink::gamesim
