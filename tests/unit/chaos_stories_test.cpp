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

TEST(ChaosStory, AReadingOfTheScreenAfterARoundPressesNothing) {
  // Seed 20: the user presses between the two clicks of the round's last
  // pair, the second one clears the board, and the reading that follows the
  // press sees the screen the game shows after a round: it took that screen
  // for tiles, and pressed them.
  const Story story{
      {20u, Mode::attended, 150, 40, false, simMs(134620)},
      {
          {FaultKind::userF4, simMs(95082), simMs(0), {1841488707u, 2093138633u, 1197977346u}},
          {FaultKind::userPressInGap,
           simMs(100858),
           simMs(547),
           {3527363929u, 333727115u, 605807464u}},
          {FaultKind::userHoldGame,
           simMs(120159),
           simMs(2368),
           {885674084u, 1958778u, 3377750780u}},
          {FaultKind::userF4, simMs(128793), simMs(0), {2686424119u, 2224645140u, 2685971096u}},
          {FaultKind::userPressInGap,
           simMs(131117),
           simMs(526),
           {2998846532u, 2530128416u, 2700051552u}},
      }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, AReadyPressWarningEndsWithItsCauseWhileTheButtonIsOutOfSight) {
  // Seed 1012: the user drags the game between rounds, so the ready press is
  // left out while the button is held, and lets go with the ready button past
  // the screen's edge: the warning of the held button stayed up.
  const Story story{{1012u, Mode::unattended, 50, 8, false, simMs(512480)},
                    {
                        {FaultKind::dragGame,
                         simMs(506311),
                         simMs(6744),
                         {2611148358u, 2497399037u, 1760593535u}},
                    }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, AButtonTheUserHeldOnTheGameLeavesTheSelectionInDoubt) {
  // Seed 1013: the user holds a button on the board's first tile while a
  // stalled board waits for its reshuffle, and lets go just before the F4
  // after it. That tile was the first of the next pair: the tool's click
  // unselected it, and each pair after that was out of step.
  const Story story{{1013u, Mode::unattended, 100, 8, true, simMs(111430)},
                    {
                        {FaultKind::coverBoard,
                         simMs(15636),
                         simMs(5638),
                         {619893394u, 3637489158u, 1385104692u}},
                        {FaultKind::userHoldGame,
                         simMs(106180),
                         simMs(2234),
                         {233980484u, 3046867309u, 4262011879u}},
                    }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, AFirstClickWhileTheSelectionIsInDoubtIsShownByAReadingBeforeTheSecond) {
  // Seed 15 of the soak: the user holds a button on a tile, which the game
  // selects, and lets go. The tool, its selection in doubt, clicked a pair
  // whose first tile was of that kind: the game took both away at that
  // click, and the second click met an empty cell.
  const Story story{
      {15u, Mode::attended, 50, 144, false, simMs(56814)},
      {
          {FaultKind::userF4, simMs(18732), simMs(0), {4147450279u, 1874457762u, 3616614116u}},
          {FaultKind::userHoldGame,
           simMs(52217),
           simMs(2520),
           {1938527031u, 3141861643u, 2184728459u}},
      }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, ASupervisorStartedAgainLooksAfreshForTheRoundsEnd) {
  // Seed 13: the user stops the supervisor between rounds and starts it
  // again, in a round, while pictures come out one colour. The new one took
  // the last one's confirmed end of round for its own: 游戏未进行.
  const Story story{{13u, Mode::attended, 150, 8, true, simMs(759838)},
                    {
                        {FaultKind::userAutoRun,
                         simMs(371769),
                         simMs(2455),
                         {2392832784u, 3603723449u, 2153694911u}},
                        {FaultKind::captureOneColour,
                         simMs(757050),
                         simMs(1756),
                         {3000055878u, 1983714487u, 3923559852u}},
                        {FaultKind::userAutoRun,
                         simMs(757798),
                         simMs(10362),
                         {3159908034u, 2563388065u, 9568598u}},
                    }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, AnF4BetweenRoundsIsNotUndoneByPicturesOfOneColour) {
  // Seed 42 of the soak: between rounds, with 游戏未进行 told, pictures come
  // out one colour; the player presses ready and F4. The next pass took the
  // spots' plain pictures for no round, and wrote 游戏未进行 over the round.
  const Story story{
      {42u, Mode::attended, 150, 8, false, simMs(195931)},
      {
          {FaultKind::gameRestart,
           simMs(145328),
           simMs(2691),
           {1577342733u, 1201841237u, 1038304631u}},
          {FaultKind::userF4, simMs(189438), simMs(0), {761608648u, 2118616329u, 2774893731u}},
          {FaultKind::userAutoRun,
           simMs(189601),
           simMs(5499),
           {3389601261u, 1022071014u, 3261618068u}},
          {FaultKind::captureOneColour,
           simMs(190760),
           simMs(1471),
           {1250754235u, 2402260137u, 3069330827u}},
      }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

TEST(ChaosStory, ANewRoundIsReadAfreshWhereTheLastOneWasNotSeen) {
  // Seed 33: a window hides part of the board until the round is over and
  // the next one shown; the cells it hid were then read from the new board
  // into what the tool knew of the old one, and a pair of two kinds pressed.
  const Story story{{33u, Mode::unattended, 150, 100, true, simMs(306830)},
                    {
                        {FaultKind::minimizeGame,
                         simMs(141802),
                         simMs(2919),
                         {2793897455u, 2618194353u, 282421521u}},
                        {FaultKind::tickStopWhenCleared,
                         simMs(226715),
                         simMs(25032),
                         {1649743564u, 1273642500u, 3729693004u}},
                        {FaultKind::minimizeGame,
                         simMs(259352),
                         simMs(1114),
                         {3271371668u, 3243794586u, 2105896105u}},
                        {FaultKind::coverGame,
                         simMs(264254),
                         simMs(4331),
                         {1992059998u, 3901042877u, 3172261717u}},
                        {FaultKind::coverGame,
                         simMs(298598),
                         simMs(5950),
                         {4007019116u, 1973486300u, 3851341092u}},
                    }};
  const std::string broken = brokenRule(story);
  EXPECT_TRUE(broken.empty()) << broken;
}

}  // namespace
}  // namespace pairlink::chaos
