// kyodaiRPG.exe: our stand-in for the game, for the end-to-end tests and for
// trying the tool by hand. See kUsage for the command line.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board_text.h"
#include "game.h"
#include "injected_moves_only.h"
#include "log_file.h"
#include "options.h"
#include "sim_window.h"

namespace {

using namespace pairlink::gamesim;

// A window program has no console of its own: write to the one it was started
// from, if any, else to whatever standard handles it inherited.
void print(FILE* stream, const std::string& text) {
  if (AttachConsole(ATTACH_PARENT_PROCESS)) std::freopen("CONOUT$", "w", stream);
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

int fail(const std::string& message) {
  print(stderr, "kyodaiRPG: " + message + "\n" + kUsage);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::variant<Options, std::string> parsed = parseOptions(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) return fail(*message);
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    print(stdout, kUsage);
    return 0;
  }

  GameSetup setup;
  setup.seed = options.seed;
  setup.tiles = options.tiles;
  setup.kinds = options.kinds;
  setup.startInRound = options.startInRound;
  for (const std::string& path : options.boardPaths) {
    std::variant<pairlink::Board, std::string> board = loadBoardFile(path);
    if (const auto* message = std::get_if<std::string>(&board)) return fail(*message);
    setup.fixedBoards.push_back(std::get<pairlink::Board>(board));
  }
  LogFile log(options.logPath);
  if (!log.isOpen()) return fail("cannot write the log file " + options.logPath);

  Game game(setup);
  SimWindow window(game, log, options);
  if (!window.isOpen()) return fail("cannot open the game's window");
  const InjectedMovesOnly injectedMovesOnly;
  return window.run();
}
