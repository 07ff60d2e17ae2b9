// The tool's reference patches and the game simulator's pictures of the same
// screens are written apart from each other: each side checks the other.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "board/image.h"
#include "game.h"
#include "input/probes.h"
#include "input/reference_patches.h"
#include "screen_layout.h"
#include "screen_references.h"
#include "sim/sim_desktop.h"
#include "simulated_game.h"
#include "texts.h"

namespace pairlink {
namespace {

using gamesim::ScreenReference;

// The simulator's picture in the BMP pixel layout: bottom row first, each
// pixel blue, green, red, each row filled with zeros to whole 4-byte words.
ByteString bmpPixelBytes(const ScreenReference& picture) {
  ByteString out;
  for (std::int32_t j = picture.drawnHeight() - 1; j >= 0; --j) {
    const std::size_t rowStart = out.size();
    for (std::int32_t i = 0; i < picture.drawnWidth(); ++i) {
      const std::uint32_t rgb = picture.rgbAt(i, j);
      out.push_back(static_cast<std::uint8_t>(rgb));
      out.push_back(static_cast<std::uint8_t>(rgb >> 8));
      out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    }
    while ((out.size() - rowStart) % 4 != 0) out.push_back(0);
  }
  return out;
}

TEST(ReferencePatches, AgreeWithTheGameSimulatorsPicturesByteForByte) {
  struct Case {
    const char* name;
    const ReferencePatch& patch;
    const ScreenReference& picture;
  };
  const Case cases[] = {
      {"readyPatch1", readyPatch1, gamesim::kReadyReference1},
      {"readyPatch2", readyPatch2, gamesim::kReadyReference2},
      {"roundPatch1", roundPatch1, gamesim::kRoundReference1},
      {"roundPatch2", roundPatch2, gamesim::kRoundReference2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((gamesim::PixelRect{c.patch.x, c.patch.y, c.patch.width, c.patch.height}),
              c.picture.compared);
    const ByteString stored = c.patch.storedBytes();
    ASSERT_GT(stored.size(), 54u);
    // Every pixel byte, the never compared last column and row included.
    EXPECT_EQ(ByteString(stored.begin() + 54, stored.end()), bmpPixelBytes(c.picture));
  }
}

// The game window showing what the simulator draws for its current screen.
struct SimulatedGameWindow {
  SimDesktop desktop;
  std::atomic<WindowHandle> gameWindow{
      desktop.openWindow(std::string(texts::kGameWindowTitle),
                         {100, 40, 100 + gamesim::kDefaultWidth, 40 + gamesim::kDefaultHeight})};

  explicit SimulatedGameWindow(const gamesim::Game& game) {
    testing::showGameScreen(desktop, gameWindow, game);
  }
};

TEST(ScreenProbes, TellTheGameSimulatorsScreensApart) {
  gamesim::Game ready(gamesim::GameSetup{});
  ready.start();
  gamesim::GameSetup inRound;
  inRound.startInRound = true;
  gamesim::Game round(inRound);
  round.start();
  gamesim::Game over(gamesim::GameSetup{.fixedBoards = {Board{}}, .startInRound = true});
  over.start();
  ASSERT_EQ(ready.screen(), gamesim::Screen::Ready);
  ASSERT_EQ(round.screen(), gamesim::Screen::Round);
  ASSERT_EQ(over.screen(), gamesim::Screen::RoundOver);

  struct Case {
    const char* name;
    const gamesim::Game& game;
    bool ready, round;
  };
  for (const Case& c : {Case{"ready", ready, true, false}, Case{"round", round, false, true},
                        Case{"over", over, false, false}}) {
    SCOPED_TRACE(c.name);
    SimulatedGameWindow window(c.game);
    EXPECT_EQ(lookForRound(window.desktop, window.gameWindow).answer,
              c.round ? ScreenAnswer::shown : ScreenAnswer::notShown);
    MouseTurn mouseTurn;
    EXPECT_EQ(lookBetweenRounds(window.desktop, window.gameWindow, mouseTurn).ready.pressed,
              c.ready);
  }
}

}  // namespace
}  // namespace pairlink
