/*
 * Turns the simulator's log into a record of play; nothing is kept between calls, so the wait
 * parses the log again from the same line at each poll until enough removals are counted.
 */
#include "play.h"

#include "panel_process.h"

namespace pairlink::e2e {

Play playSince(const SimLog& log, std::size_t from) {
  Play play;
  const std::vector<std::string> lines = log.lines();
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (const auto press = parsePressLine(line)) {
      play.presses.push_back(*press);
    } else if (startsWith(line, "remove ")) {
      // Drops the 7 characters of "remove ": "remove 3,4 5,6" is kept as "3,4 5,6", the form
      // removalText builds.
      play.removals.push_back(line.substr(7));
    } else if (line == "reshuffle") {
      ++play.reshuffles;
    } else if (line == "screen over") {
      play.over = true;
    }
  }
  return play;
}

bool waitForRemovals(const SimLog& log, std::size_t from, std::size_t count, DWORD limitMs) {
  return testing::waitUntil([&] { return playSince(log, from).removals.size() >= count; }, limitMs);
}

std::string removalText(const CellPair& pair) {
  return std::to_string(pair.first.column) + "," + std::to_string(pair.first.row) + " " +
         std::to_string(pair.second.column) + "," + std::to_string(pair.second.row);
}

}  // namespace pairlink::e2e
