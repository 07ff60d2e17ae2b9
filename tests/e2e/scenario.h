#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "click_recorder.h"
#include "panel_user.h"
#include "play.h"
#include "simulator.h"
#include "texts.h"
#include "title_log.h"

namespace pairlink::e2e {

// The panel's texts as the scenarios compare them with what they read.
inline const std::string kStarted(texts::kTitleClickingStarted);
inline const std::string kEnded(texts::kTitleClickingEnded);
inline const std::string kStopped(texts::kTitleClickingStopped);
inline const std::string kStalled(texts::kTitleStalled);
inline const std::string kNoGameWindow(texts::kTitleNoGameWindow);
inline const std::string kGameMinimized(texts::kTitleGameMinimized);
inline const std::string kReady(texts::kTitleReadyPressed);
inline const std::string kNoRound(texts::kTitleNoRound);
inline const std::string kAutoRunStart(texts::kAutoRunStart);
inline const std::string kAutoRunStop(texts::kAutoRunStop);

// Three pairs, then a corner block that the tool's rule cannot take: a and a
// face each other across a corner, and so do b and b. The game's first
// reshuffle from seed 1 deals the block as a a over b b.
inline constexpr std::string_view kStallingBoard =
    "ab\n"
    "ba\n"
    "\n"
    "\n"
    "....ccdd\n"
    "\n"
    "\n"
    "..........ee\n";

// Seven pairs that the tool's rule clears, in this order: the first tile is
// walled in until the b pair beside it has gone; f joins round g over row 2;
// d joins with one corner below e.
inline constexpr std::string_view kSevenPairs =
    "ab.ba\n"
    "c...c\n"
    ".........fgf\n"
    "d.e\n"
    "\n"
    "..e\n"
    "......d\n"
    "\n"
    "..........g\n";
inline const CellPair kSevenPairsInOrder[] = {
    {{2, 1}, {4, 1}},   {{1, 1}, {5, 1}}, {{1, 2}, {5, 2}}, {{10, 3}, {12, 3}},
    {{11, 3}, {11, 9}}, {{1, 4}, {7, 7}}, {{3, 4}, {3, 6}},
};

// A board picture of `rows` rows of nine side-by-side pairs each, from the
// top left: the tool's rule takes them one after another in reading order.
std::string sideBySidePairsPicture(int rows);

// One simulator and one pairlink.exe beside it, driven from outside. Every
// press on the desktop is recorded and must land inside the game window; the
// panel's titles are logged; at the end the panel is closed and the program
// must exit with 0.
class Scenario : public ::testing::Test {
 protected:
  // Starts the simulator with `simulatorArgs`, then pairlink.exe.
  void start(const std::vector<std::string>& simulatorArgs);
  // A board file that lives as long as the scenario.
  std::string boardFile(std::string_view picture);
  // A board file of sideBySidePairsPicture(rows).
  std::string sideBySidePairs(int rows) { return boardFile(sideBySidePairsPicture(rows)); }
  // The number of lines in the simulator's log so far.
  std::size_t logMark() const { return sim->log().lines().size(); }
  Play playSince(std::size_t mark) const { return e2e::playSince(sim->log(), mark); }
  bool waitForRemovals(std::size_t mark, std::size_t count, DWORD limitMs = 20000) const {
    return e2e::waitForRemovals(sim->log(), mark, count, limitMs);
  }
  bool waitForTitle(std::string_view title, DWORD limitMs) const;

  void TearDown() override;

  std::unique_ptr<Simulator> sim;
  std::unique_ptr<PanelUser> panel;
  std::unique_ptr<ClickRecorder> clicks;
  std::unique_ptr<TitleLog> titles;

 private:
  std::vector<std::string> files_;
};

}  // namespace pairlink::e2e
