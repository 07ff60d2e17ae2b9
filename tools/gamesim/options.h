#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen_layout.h"

namespace pairlink::gamesim {

struct Options {
  std::int32_t left = kDefaultLeft;
  std::int32_t top = kDefaultTop;
  std::int32_t width = kDefaultWidth;
  std::int32_t height = kDefaultHeight;
  std::string logPath = "gamesim.log";
  std::uint32_t seed = 1;
  std::vector<std::string> boardPaths;
  std::int32_t tiles = 144;
  std::int32_t kinds = 36;
  std::int32_t pauseMs = 3000;
  bool startInRound = false;
  // What the ready and round-over screens show where the board stands.
  std::optional<std::uint32_t> betweenRoundsColour;
  bool help = false;
};

// The arguments after the program's name; a message says what is wrong.
std::variant<Options, std::string> parseOptions(const std::vector<std::string_view>& args);

extern const char* const kUsage;

}  // namespace pairlink::gamesim
