/*
 * Turns the command line into an Options value or the message for the first mistake found.
 * parseOptions walks the arguments once from left to right; ArgumentReader holds the position, and
 * each option takes its own values from it before the next option is read. Options that are not
 * given keep the defaults of the struct, and when a single-valued option is repeated the last one
 * counts.
 */
#include "options.h"

#include <charconv>

#include "board_dealing.h"

namespace pairlink::gamesim {

// The defaults and limits in this text are written out by hand. They have to be changed together
// with the defaults in Options and the ranges checked in parseOptions.
const char* const kUsage =
    "usage: kyodaiRPG.exe [options]\n"
    "A stand-in for the tile-matching game: a window titled as the game's, with\n"
    "its screens at the game's pixels, that obeys the game's rules and logs\n"
    "every press and what came of it.\n"
    "  --rect X Y WIDTH HEIGHT  outer window rectangle (default 324 64 700 640)\n"
    "  --log PATH               log file, written line by line (default gamesim.log)\n"
    "  --seed N                 deal clearable boards from this seed (default 1)\n"
    "  --board PATH             play this board every round instead: 11 lines of\n"
    "                           19 tile kinds, 0 = empty; given more than once,\n"
    "                           the rounds play the boards in turn\n"
    "  --tiles N                tiles on a dealt board, even, 2 to 208 (default 144)\n"
    "  --kinds N                tile kinds on a dealt board, 1 to 999 (default 36)\n"
    "  --pause MS               pause after a cleared board before the next ready\n"
    "                           screen (default 3000)\n"
    "  --round                  begin with the first round under way\n"
    "  --between RRGGBB         the ready and round-over screens show this colour\n"
    "                           where the board stands (default: the colour of a\n"
    "                           round's empty cells)\n"
    "  --help                   show this text\n"
    "Posting the window message WM_APP + 1 (0x8001) writes the board to the log.\n";

namespace {

// The whole text must be one number within low and high. Empty text, "12a", a leading '+' or blank
// and an overflowing value all give nullopt; for an unsigned Number so does a minus sign. Base 16
// takes bare digits without 0x.
template <typename Number>
std::optional<Number> number(std::string_view text, Number low, Number high, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Walks the arguments, handing out the values that follow each option.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string_view>& args) : args_(args) {}

  bool done() const { return next_ >= args_.size(); }
  // Does no bounds check: call it only while done() is false, as value() and the main loop do.
  std::string_view take() { return args_[next_++]; }
  // Whatever comes next is the value, even if it begins with a dash; that lets --rect take
  // negative positions.
  std::optional<std::string_view> value() {
    if (done()) return std::nullopt;
    return take();
  }

 private:
  // A reference, so the argument list must outlive the reader.
  const std::vector<std::string_view>& args_;
  std::size_t next_ = 0;
};

}  // namespace

std::variant<Options, std::string> parseOptions(const std::vector<std::string_view>& args) {
  constexpr std::int32_t kAny = 1 << 30;
  Options options;
  ArgumentReader reader(args);
  // An empty result means success here and a string is the error. A missing value and a bad one
  // give the same message, and `into` is written only when the number is good.
  auto intValue = [&](std::string_view option, std::int32_t low, std::int32_t high,
                      std::int32_t& into) -> std::optional<std::string> {
    const std::optional<std::string_view> text = reader.value();
    const std::optional<std::int32_t> value = text ? number(*text, low, high) : std::nullopt;
    if (!value) {
      return std::string(option) + " wants a whole number from " + std::to_string(low) + " to " +
             std::to_string(high);
    }
    into = *value;
    return std::nullopt;
  };
  while (!reader.done()) {
    const std::string_view option = reader.take();
    std::optional<std::string> error;
    if (option == "--rect") {
      // The fields are listed in the order the arguments come. After a failure the rest are
      // skipped, so the first message survives: "--rect 10 20 0 5" sets left and top, then fails
      // on the width, which must be at least 1.
      for (std::int32_t* field : {&options.left, &options.top}) {
        if (!error) error = intValue(option, -kAny, kAny, *field);
      }
      for (std::int32_t* field : {&options.width, &options.height}) {
        if (!error) error = intValue(option, 1, kAny, *field);
      }
    } else if (option == "--log" || option == "--board") {
      const std::optional<std::string_view> path = reader.value();
      if (!path) {
        error = std::string(option) + " wants a path";
      } else if (option == "--log") {
        options.logPath = std::string(*path);
      } else {
        // Each --board adds to the list in the order given, while a second --log replaces the
        // first path.
        options.boardPaths.emplace_back(*path);
      }
    } else if (option == "--seed") {
      const std::optional<std::string_view> text = reader.value();
      // The type is spelled out because the bounds 0 and 0xFFFFFFFFu differ in type and couldn't
      // be deduced as one.
      const std::optional<std::uint32_t> seed =
          text ? number<std::uint32_t>(*text, 0, 0xFFFFFFFFu) : std::nullopt;
      if (seed) {
        options.seed = *seed;
      } else {
        error = "--seed wants a whole number from 0 to 4294967295";
      }
    } else if (option == "--tiles") {
      // 19 by 11 makes 209 cells, an odd number, so the largest even count is 208. A value such as
      // 7 passes the range and is then refused, since tiles are dealt in pairs.
      error = intValue(option, 2, Board::kCellCount - 1, options.tiles);
      if (!error && options.tiles % 2 != 0) error = "--tiles wants an even number";
    } else if (option == "--kinds") {
      error = intValue(option, 1, kMaxKind, options.kinds);
    } else if (option == "--pause") {
      error = intValue(option, 0, kAny, options.pauseMs);
    } else if (option == "--between") {
      const std::optional<std::string_view> text = reader.value();
      // The length is checked first because number would accept "FF" as 255. "FF8000" becomes
      // 0xFF8000, with red in the high byte.
      const std::optional<std::uint32_t> colour =
          text && text->size() == 6 ? number<std::uint32_t>(*text, 0, 0xFFFFFF, 16) : std::nullopt;
      if (colour) {
        options.betweenRoundsColour = *colour;
      } else {
        error = "--between wants a colour as six hexadecimal digits, RRGGBB";
      }
    } else if (option == "--round") {
      options.startInRound = true;
    } else if (option == "--help") {
      // Only sets a flag and parsing goes on, so a mistake later in the line is still returned
      // instead of the options.
      options.help = true;
    } else {
      error = "unknown option " + std::string(option);
    }
    if (error) return *error;
  }
  return options;
}

}  // namespace pairlink::gamesim
