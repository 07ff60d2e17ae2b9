// Drives the demo: starts the game simulator and the real pairlink.exe, lets
// the start-up notice close, sets the speed and presses 开始 on the panel as a
// user would, then tells what happens while the tool plays, from the game's
// log and the panel's title, taking pictures of the screen as it goes and one
// of the panel with numbered callouts; after the round, one of the panel with
// its status bar's tooltip open.
//   demo_driver PAIRLINK_EXE GAME_EXE OUTPUT_FOLDER [GAME_OPTION...]
// The game options go to the simulator as they are. Exits with 0 when the
// game's board was cleared.
#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "game_log_follower.h"
#include "outside_windows.h"
#include "panel_picture.h"
#include "program_start_limit.h"
#include "screen_frames.h"
#include "status_tip_picture.h"
#include "texts.h"
#include "win32/win32_panel.h"

namespace pairlink::demo {
namespace {

constexpr const char* kSpeedMs = "150";
constexpr DWORD kRoundLimitMs = 240000;
constexpr DWORD kFrameEveryMs = 1500;

// How long pairlink.exe may take to show its panel, as a rule.
constexpr DWORD kUsualStartMs = 20000;

std::string windowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::string titleOf(HWND window) {
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

void say(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

bool startsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The tiles on the first board the game writes to its log.
int tilesOnFirstBoard(GameLogFollower& log) {
  int tiles = 0;
  int boardRows = -1;
  for (int waited = 0; waited < 1000 && boardRows != 11; waited += 20) {
    for (const std::string& l : log.newLines()) {
      if (boardRows < 0 && l == "board") {
        boardRows = 0;
      } else if (boardRows >= 0 && boardRows < 11) {
        ++boardRows;
        std::istringstream kinds(l);
        for (int kind; kinds >> kind;) tiles += kind != 0;
      }
    }
    Sleep(20);
  }
  return tiles;
}

int run(const std::string& pairlinkPath, const std::string& gamePath, const std::string& out,
        const std::string& gameOptions) {
  // Windows that appear under the pointer can move Wine's cursor back to it
  // later: keep it in a corner that no window covers.
  SetCursorPos(0, 0);
  const std::string logPath = out + "\\gamesim.log";
  DeleteFileA(logPath.c_str());
  StartedProgram game("\"" + gamePath + "\"" + gameOptions + " --pause 600000 --log \"" + logPath +
                      "\"");
  GameLogFollower log(logPath);
  const std::string gameTitle(texts::kGameWindowTitle);
  HWND gameWindow = nullptr;
  if (!game.started() || !waitUntil(
                             [&] {
                               gameWindow = FindWindowA(nullptr, gameTitle.c_str());
                               return gameWindow != nullptr;
                             },
                             20000)) {
    say("the game simulator did not start");
    return 1;
  }
  const int tiles = tilesOnFirstBoard(log);
  say("game: the simulator shows its ready screen with " + std::to_string(tiles) + " tiles");

  StartedProgram pairlink("\"" + pairlinkPath + "\"");
  HWND panel = nullptr;
  if (!pairlink.started() || !waitUntil(
                                 [&] {
                                   panel = findTopLevel(pairlink.id(), kPanelClassName);
                                   return panel != nullptr;
                                 },
                                 outside::programStartLimitMs(kUsualStartMs))) {
    say("pairlink.exe showed no panel");
    return 1;
  }
  say("pairlink: the panel is up beside the game; its notice closes by itself");
  const std::string noticeCaption(texts::kNoticeCaption);
  const auto notice = [&] { return findTopLevel(pairlink.id(), "#32770", noticeCaption.c_str()); };
  waitUntil([&] { return notice() != nullptr; }, 15000);
  waitUntil([&] { return notice() == nullptr; }, 15000);
  say("pairlink: the notice has closed");

  typeInto(controlOf(panel, Control::millisecondsEdit), kSpeedMs);
  waitUntil([&] { return windowText(controlOf(panel, Control::millisecondsEdit)) == kSpeedMs; },
            5000);
  say(std::string("pairlink: ") + kSpeedMs + " ms per pair, typed into the panel");
  clickMiddleOf(controlOf(panel, Control::autoRunButton));
  say("pairlink: pressed " + utf8FromGbk(std::string(texts::kAutoRunStart)) +
      ": the supervisor plays unattended");

  ScreenFrames frames(out);
  frames.takeFrame();
  int removed = 0;
  int reshuffles = 0;
  bool over = false;
  bool pictureTaken = false;
  std::string title = titleOf(panel);
  const DWORD start = GetTickCount();
  DWORD lastFrame = start;
  while (!over && GetTickCount() - start < kRoundLimitMs) {
    for (const std::string& line : log.newLines()) {
      if (line == "screen round") {
        say("game: the ready button was pressed; the round is under way");
      } else if (startsWith(line, "remove ")) {
        ++removed;
        say("game: removed " + line.substr(7) + ": " + std::to_string(removed) +
            " pairs removed, " + std::to_string(tiles / 2 - removed) + " left");
      } else if (line == "reshuffle") {
        ++reshuffles;
        say("game: reshuffled the tiles left (reshuffle " + std::to_string(reshuffles) + ")");
      } else if (line == "screen over") {
        over = true;
      }
    }
    if (const std::string now = titleOf(panel); now != title) {
      title = now;
      say("pairlink: title \"" + utf8FromGbk(title) + "\"");
    }
    if (!pictureTaken && removed * 4 >= tiles) {
      say("picture: " + frames.take("screen.bmp"));
      const std::string panelPath = out + "\\panel.bmp";
      say(takePanelPicture(panel, panelPath) ? "picture of the panel: " + panelPath
                                             : "the panel's picture could not be made");
      pictureTaken = true;
    }
    if (GetTickCount() - lastFrame >= kFrameEveryMs) {
      frames.takeFrame();
      lastFrame = GetTickCount();
    }
    Sleep(30);
  }
  Sleep(500);
  frames.takeFrame();
  const double seconds = (GetTickCount() - start) / 1000.0;
  char summary[200];
  std::snprintf(summary, sizeof summary, "%s: %d pairs removed, %d left, %d reshuffles, %.1f s",
                over ? "the board is cleared" : "the board was NOT cleared", removed,
                tiles / 2 - removed, reshuffles, seconds);
  say(summary);

  // 停止, then the picture of the status bar's tooltip once the supervisor has
  // let go of the panel; then close the panel, uncover the game and close it.
  clickMiddleOf(controlOf(panel, Control::autoRunButton));
  Sleep(1000);
  DWORD pairlinkExit = STILL_ACTIVE;
  {
    const GameCover cover(gameWindow);
    if (takeStatusTipPicture(pairlink.id(), panel, frames, "status")) {
      say("pairlink: F4 with a window over the game: the status bar says what is wrong, its "
          "tooltip says it in full");
    } else {
      say("the status bar's tooltip did not show");
    }
    pairlinkExit = pairlink.closeThrough(panel, 10000);
  }
  const DWORD gameExit = game.closeThrough(gameWindow, 10000);
  say("pairlink.exe ended with " + std::to_string(pairlinkExit) + ", the game with " +
      std::to_string(gameExit));
  return over && pairlinkExit == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pairlink::demo

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: demo_driver PAIRLINK_EXE GAME_EXE OUTPUT_FOLDER [GAME_OPTION...]\n");
    return 2;
  }
  std::string gameOptions;
  for (int i = 4; i < argc; ++i) gameOptions.append(" \"").append(argv[i]).append("\"");
  using pairlink::demo::windowsPath;
  return pairlink::demo::run(windowsPath(argv[1]), windowsPath(argv[2]), windowsPath(argv[3]),
                             gameOptions);
}
