#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "sim_log.h"

namespace pairlink::e2e {

// Where kyodaiRPG.exe is, as the test's command line gives it.
void setSimulatorPath(std::string path);

// A file in the test's own temporary folder, named for this test run.
std::string tempFile(const std::string& name);

// Writes a board file from a picture: rows of characters, '.' an empty cell,
// 'a' to 'z' the kinds 1 to 26; rows and columns left out are empty.
std::string writeBoardFile(const std::string& name, std::string_view picture);

// What one press led to.
struct Settled {
  PressLine press;
  // The lines the simulator wrote about the press after the press line.
  std::vector<std::string> outcome;
  // The board right after it.
  Board board;
};

// One running simulator with a log of its own, closed at the end of its scope.
class Simulator {
 public:
  // Starts kyodaiRPG.exe with `args` and its log, and waits until its first
  // screen is up.
  explicit Simulator(const std::vector<std::string>& args);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  HWND window() const { return window_; }
  DWORD processId() const { return process_.dwProcessId; }
  const SimLog& log() const { return log_; }
  RECT rect() const;
  POINT clientOrigin() const;

  // The tool's click point of a cell: (left + 31c - 2, top + 34r + 163).
  POINT tilePoint(CellPos cell) const;
  // A client point in screen coordinates.
  POINT clientPoint(int x, int y) const;

  // Clicks (held 50 ms when `held`), waits for the press in the log, then asks
  // for the board and waits for that too: the lines between are what the
  // press did.
  Settled press(POINT screen, bool held = false);
  // The board written on request.
  Board board();

  // Closes the window and waits for the process to end.
  void close();
  // Ends the process at once, as a crash would, and waits until it has gone.
  void kill();

 private:
  SimLog log_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

}  // namespace pairlink::e2e
