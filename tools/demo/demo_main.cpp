// Plays the game the way the tool does, without its control panel: waits for
// the game, presses its ready button, captures and classifies the board when a
// round is under way, then removes one pair per tick with the pair step,
// reshuffling when it stalls. Run it beside the game simulator to watch the
// tool's own capture, rules and clicks at work.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "board/classify.h"
#include "input/game_process.h"
#include "input/input.h"
#include "input/probes.h"
#include "platform/win32/win32_desktop.h"
#include "solver/pair_step.h"

namespace pairlink {
namespace {

// Stands in for the control panel: clicking stops when the board is cleared.
class DemoPanel : public PairStepPanel {
 public:
  bool stopWhenClearedChecked() override { return stopWhenCleared; }
  void setClickTimerPeriod(std::int32_t ms) override { periodMs = ms; }
  void enable(Control) override {}
  void setTitle(std::string_view) override {}

  bool stopWhenCleared = false;
  std::int32_t periodMs = 0;
};

int tilesLeft(const Board& board) {
  int tiles = 0;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    tiles += board.cell(index).type != 0;
  }
  return tiles;
}

bool waitFor(Desktop& desktop, int seconds, auto condition) {
  for (int waited = 0; waited < seconds * 5; ++waited) {
    if (condition()) return true;
    delay(desktop, 200);
  }
  return condition();
}

void saveScreen(Desktop& desktop, const char* path) {
  const std::vector<std::uint8_t> bytes = desktop.captureWindowBmp(0);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

int play(const char* screenshotPath) {
  Win32Desktop desktop;
  std::atomic<WindowHandle> gameWindow{0};
  std::atomic<std::uint32_t> gameProcessId{0};
  if (!waitFor(desktop, 20, [&] {
        return findGameProcess(desktop, gameProcessId, gameWindow) != 0 && gameWindow != 0;
      })) {
    std::puts("the game is not running");
    return 1;
  }
  std::printf("found the game: process %u\n", static_cast<unsigned>(gameProcessId.load()));
  if (!waitFor(desktop, 20, [&] {
        if (pressReadyIfShown(desktop, gameWindow)) std::puts("pressed the ready button");
        return isRoundInProgress(desktop, gameWindow);
      })) {
    std::puts("no round began");
    return 1;
  }
  std::puts("a round is under way");

  Board board;
  Image captureImage;
  CaptureContext capture{desktop, board, captureImage, gameWindow};
  Guarded<Rect> gameWindowRect;
  std::atomic<std::int32_t> stallCount{0};
  DemoPanel panel;
  panel.stopWhenCleared = true;

  // Each pass looks at the game afresh, as an F4 press does, and clicks until
  // the model holds no pair. Clicks that the game did not take, which a fast
  // player meets now and then, are caught by the next look.
  bool screenshotTaken = screenshotPath == nullptr;
  int tilesAtStart = -1;
  for (int pass = 1; pass <= 40; ++pass) {
    if (!isRoundInProgress(desktop, gameWindow)) {
      std::puts("the round is over");
      return 0;
    }
    captureGameWindow(capture);
    classifyBoard(capture);
    if (const auto rect = desktop.windowRect(gameWindow)) gameWindowRect.store(*rect);
    const int tiles = tilesLeft(board);
    if (tilesAtStart < 0) tilesAtStart = tiles;
    std::printf("look %d: %d tiles in %d classes\n", pass, tiles, board.nextTileType());
    panel.periodMs = 60;
    while (panel.periodMs > 0) {
      pairStep(board, desktop, panel, gameWindowRect, stallCount);
      if (!screenshotTaken && tilesLeft(board) <= tilesAtStart / 2) {
        saveScreen(desktop, screenshotPath);
        screenshotTaken = true;
      }
      delay(desktop, panel.periodMs);
    }
    if (tilesLeft(board) == tiles) {
      // The game also joins tiles along the lane outside the board, which the
      // tool's rules never use: a reshuffle gives the board a new chance.
      std::puts("no pair for the tool's rules: reshuffling");
      moveCursorToClientPoint(desktop, gameWindow, 652, 199);
      mouseButtonAction(desktop, 1, 1);
    }
    delay(desktop, 300);
  }
  std::puts("gave up");
  return 1;
}

}  // namespace
}  // namespace pairlink

int main(int argc, char** argv) {
  const char* screenshot = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
  }
  const int result = pairlink::play(screenshot);
  std::fflush(stdout);
  return result;
}
