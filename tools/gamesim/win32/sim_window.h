#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "canvas.h"
#include "game.h"
#include "log_file.h"
#include "options.h"

namespace pairlink::gamesim {

// The game's window: it shows the game's screen, pixel for pixel, in the
// coordinates of a picture of the whole window, hands left button presses to
// the game and logs what came of them.
class SimWindow {
 public:
  // Posted to the window, it writes the board to the log.
  static constexpr UINT kLogBoardMessage = WM_APP + 1;

  SimWindow(Game& game, LogFile& log, const Options& options);
  ~SimWindow();
  SimWindow(const SimWindow&) = delete;
  SimWindow& operator=(const SimWindow&) = delete;

  bool isOpen() const { return hwnd_ != nullptr; }
  // Runs the window until it is closed; the exit code.
  int run();

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onPress(POINT client);
  // Shows the new screen first and then logs: whoever reads the log finds the
  // window already showing what it says.
  void apply(const std::vector<GameEvent>& events, const std::vector<std::string>& before = {});
  void paint();

  Game& game_;
  LogFile& log_;
  UINT pauseMs_;
  std::optional<std::uint32_t> betweenRoundsColour_;
  HWND hwnd_ = nullptr;
  RECT windowRect_{};
  Canvas canvas_{0, 0};
  // The off-screen picture of the whole window, blitted from at the frame offset.
  HDC pictureDc_ = nullptr;
  HBITMAP picture_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  void* pictureBits_ = nullptr;
};

}  // namespace pairlink::gamesim
