/*
 * Checks how the command line becomes an Options value or a message that names the faulty option.
 * The first test covers the defaults and then every option in one call; the second feeds one
 * mistake at a time and compares the whole message, so any change of wording or limits has to be
 * made here as well.
 */
#include "options.h"

#include <gtest/gtest.h>

namespace pairlink::gamesim {
namespace {

using Args = std::vector<std::string_view>;

TEST(Options, DefaultsAndEveryOption) {
  const auto defaults = parseOptions({});
  ASSERT_TRUE(std::holds_alternative<Options>(defaults));
  const Options& d = std::get<Options>(defaults);
  EXPECT_EQ((std::vector<std::int32_t>{d.left, d.top, d.width, d.height}),
            (std::vector<std::int32_t>{324, 64, 700, 640}));
  EXPECT_EQ(d.logPath, "gamesim.log");
  EXPECT_EQ(d.seed, 1u);
  EXPECT_TRUE(d.boardPaths.empty());
  EXPECT_EQ(d.pauseMs, 3000);
  EXPECT_FALSE(d.startInRound);
  EXPECT_EQ(d.betweenRoundsColour, std::nullopt);

  // Several values sit at the edge of their range: the largest 32-bit seed, 208 tiles, 999 kinds
  // and a pause of 0. The left edge is negative, which a window position may be, and the colour
  // mixes upper and lower case digits.
  const auto parsed = parseOptions(
      Args{"--rect", "-10",        "20",      "800",     "650",     "--log",   "C:\\t\\g.log",
           "--seed", "4294967295", "--board", "b.txt",   "--board", "c.txt",   "--tiles",
           "208",    "--kinds",    "999",     "--pause", "0",       "--round", "--between",
           "a0B1c2", "--help"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
  const Options& o = std::get<Options>(parsed);
  EXPECT_EQ((std::vector<std::int32_t>{o.left, o.top, o.width, o.height}),
            (std::vector<std::int32_t>{-10, 20, 800, 650}));
  EXPECT_EQ(o.logPath, "C:\\t\\g.log");
  EXPECT_EQ(o.seed, 4294967295u);
  // A repeated --board adds to the list and keeps the order given, rather than replacing the
  // earlier path.
  EXPECT_EQ(o.boardPaths, (std::vector<std::string>{"b.txt", "c.txt"}));
  EXPECT_EQ(o.tiles, 208);
  EXPECT_EQ(o.kinds, 999);
  EXPECT_EQ(o.pauseMs, 0);
  EXPECT_TRUE(o.startInRound);
  EXPECT_EQ(o.betweenRoundsColour, 0xA0B1C2u);
  EXPECT_TRUE(o.help);
}

TEST(Options, SaysWhatIsWrong) {
  struct Case {
    Args args;
    std::string message;
  };
  // For --rect the message tells which value failed: a position may be negative, a size starts at
  // 1. A missing value gets the same message as a bad one. For --tiles, 7 is in range but odd,
  // while 210 is even but too large. The last --between case has six characters, but a minus sign
  // is not a digit.
  const Case cases[] = {
      {{"--rect", "1", "2", "0", "5"}, "--rect wants a whole number from 1 to 1073741824"},
      {{"--rect", "1", "2", "3"}, "--rect wants a whole number from 1 to 1073741824"},
      {{"--rect", "x", "2", "3", "4"},
       "--rect wants a whole number from -1073741824 to 1073741824"},
      {{"--log"}, "--log wants a path"},
      {{"--board"}, "--board wants a path"},
      {{"--seed", "-1"}, "--seed wants a whole number from 0 to 4294967295"},
      {{"--tiles", "7"}, "--tiles wants an even number"},
      {{"--tiles", "210"}, "--tiles wants a whole number from 2 to 208"},
      {{"--kinds", "0"}, "--kinds wants a whole number from 1 to 999"},
      {{"--pause", "1.5"}, "--pause wants a whole number from 0 to 1073741824"},
      {{"--between"}, "--between wants a colour as six hexadecimal digits, RRGGBB"},
      {{"--between", "12345"}, "--between wants a colour as six hexadecimal digits, RRGGBB"},
      {{"--between", "12345g"}, "--between wants a colour as six hexadecimal digits, RRGGBB"},
      {{"--between", "-12345"}, "--between wants a colour as six hexadecimal digits, RRGGBB"},
      {{"--colour"}, "unknown option --colour"},
  };
  for (const Case& c : cases) {
    const auto parsed = parseOptions(c.args);
    // Stops the test if parsing succeeded, since std::get below would then throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

}  // namespace
}  // namespace pairlink::gamesim
