// Short stories that the chaos world once found breaking a rule, shrunk from
// the seeds that found them, kept so that the faults stay mended. Each plays
// the tool against the game with the story's faults, every rule checked.
#include <gtest/gtest.h>

#include "chaos_story.h"
#include "chaos_world.h"

namespace pairlink::chaos {
namespace {

// Plays the story; on a broken rule, plays it again to tell what happened.
std::string brokenRule(const Story& story) {
  const RunResult run = play(story);
  if (!run.violation) return {};
  const RunResult told = play(story, {true, {}});
  return failureText(story, *run.violation, told.trace);
}

TEST(ChaosStory, APressBetweenThePairsClicksIsFollowedByPairsInStep) {
  // Seed 3: the user's middle button held for 460 ms between the two clicks
  // of a pair, where the first one went. Once let go the tool clicked the
  // same pair again with both clicks, which unselected its first tile, and
  // then pressed an empty cell.
  const Story story{{3u, Mode::unattended, 150, 40, true, simMs(11350)},
                    {
                        {FaultKind::userPressInGap,
                         simMs(8278),
                         simMs(460),
                         {381915051u, 3418498298u, 171572414u}},
                    }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, F4WithAWindowOverTheEdgeOfTwoEmptyCellsPressesNeither) {
  // Seed 1: captures that show what lies over the game, as under Wine, and
  // a window over the bottom of two empty cells' pictures but not their click
  // points when the supervisor's F4 after a reshuffle reads the board: the
  // two half covered cells read as a pair, and were pressed.
  const Story story{{1u, Mode::unattended, 150, 8, true, simMs(153470)},
                    {
                        {FaultKind::wineCaptures, simMs(0), simMs(153470), {0u, 0u, 0u}},
                        {FaultKind::coverCellEdges,
                         simMs(100531),
                         simMs(1823),
                         {2143596730u, 1135274582u, 2165608658u}},
                    }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, F4WhileTheGameIsMinimizedLeavesTheKeepAliveWorking) {
  // Seed 15: the player at the desk presses F4 while the game is minimized.
  // The keep-alive's F4 was refused, as it should be, with 游戏窗口已最小化;
  // once the game was back nothing started clicking again.
  const Story story{
      {15u, Mode::attended, 50, 144, false, simMs(49650)},
      {
          {FaultKind::coverGame, simMs(9586), simMs(1306), {893379791u, 3677150771u, 1332442723u}},
          {FaultKind::minimizeGame,
           simMs(11803),
           simMs(3227),
           {655664145u, 3506475072u, 2632361299u}},
          {FaultKind::userF4, simMs(13028), simMs(0), {797591789u, 2219876828u, 1847411666u}},
      }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

}  // namespace
}  // namespace pairlink::chaos
