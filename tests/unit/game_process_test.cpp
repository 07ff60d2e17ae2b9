/*
 * Checks how the game's process is found by name and through its window, on a simulated desktop
 * whose processes, windows and snapshot failures the tests control. The lookup record and the
 * window handle are passed to each findGameProcess call and carry its result to the next, so the
 * order of steps within a test matters. Counting process snapshots shows when an earlier answer
 * was reused instead of the list being read again.
 */
#include "input/game_process.h"

#include <gtest/gtest.h>

#include <functional>

#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

// An id of 0 means that no process matched. The two processes of one name show that the earlier
// entry wins, 36 and not 52.
TEST(FindProcessByName, ComparesNamesAsTheCallerAsks) {
  SimDesktop desktop;
  desktop.startProcess(8, "explorer.exe");
  desktop.startProcess(36, "kyodaiRPG.exe");
  desktop.startProcess(52, "kyodaiRPG.exe");
  // A GBK name whose trail byte is the code of 'A'.
  desktop.startProcess(60,
                       "\x81"
                       "A.exe");

  struct Case {
    std::string_view name;
    bool caseSensitive;
    std::uint32_t id;
  };
  for (const Case& c : {
           Case{"kyodaiRPG.exe", true, 36},  // the first of two in snapshot order
           Case{"KYODAIRPG.EXE", false, 36},
           Case{"KYODAIRPG.EXE", true, 0},
           Case{"kyodairpg.exe", false, 36},
           Case{"kyodaiRPG", false, 0},       // no prefix match
           Case{"kyodaiRPG.exe ", false, 0},  // nor a longer name
           Case{"\x81"
                "A.exe",
                false, 60},
           Case{"\x81"
                "a.exe",
                false, 0},  // trail bytes are not folded
           Case{"\x81"
                "a.EXE",
                true, 0},
           Case{"", false, 0},
       }) {
    EXPECT_EQ(findProcessByName(desktop, c.name, c.caseSensitive), c.id)
        << c.name << " caseSensitive=" << c.caseSensitive;
  }
}

TEST(FindGameProcess, RefreshesProcessIdAndWindowOnEveryCall) {
  SimDesktop desktop;
  // Both start with leftovers, process 99 and window 1234, which do not exist on this desktop, so
  // the zeros below prove that they are overwritten.
  Guarded<GameLookup> gameLookup{{{99, 5}, 1234}};
  std::atomic<WindowHandle> gameWindow{1234};

  // Nothing runs: both are cleared.
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 0u);
  EXPECT_EQ(gameLookup.load().process.id, 0u);
  EXPECT_EQ(gameWindow, 0u);

  // The process runs but its window is not open.
  desktop.startProcess(412, "KyodaiRPG.EXE");
  // The name was started as KyodaiRPG.EXE, so capitals do not matter to this search.
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 412u);
  EXPECT_EQ(gameLookup.load().process.id, 412u);
  EXPECT_EQ(gameWindow, 0u);

  // A window with the title is looked up even when the process has gone.
  const WindowHandle window =
      desktop.openWindow(std::string(texts::kGameWindowTitle), {0, 0, 800, 640});
  desktop.endProcess(412);
  // The list can be read and holds no game, so the id is 0 although a window with the title is
  // open.
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 0u);
  EXPECT_EQ(gameWindow, window);
}

// The steps run in order on one desktop and one lookup record, each building on the state the last
// one left. An unchanged window and process let the earlier answer stand; without a window, or
// with one owned by a process other than the answer, every call reads the list.
TEST(FindGameProcess, ReadsTheProcessListAgainOnlyWhenTheGamesWindowOrItsProcessChanged) {
  SimDesktop desktop;
  Guarded<GameLookup> gameLookup;
  std::atomic<WindowHandle> gameWindow{0};
  const auto openWindowOf = [&](std::uint32_t id) {
    const WindowHandle window =
        desktop.openWindow(std::string(texts::kGameWindowTitle), {0, 0, 800, 640});
    // The owner is set by hand, as it is what ties the window to a process in the lookup.
    desktop.window(window).processId = id;
    return window;
  };
  const auto openGame = [&](std::uint32_t id) {
    desktop.startProcess(id, "kyodaiRPG.exe");
    return openWindowOf(id);
  };
  // Each step: what changes, then the answer and whether the list was read.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::uint32_t id;
    bool listRead;
  };
  // Captured by reference: the handles are filled in when the steps run, after the array is built,
  // and later steps close or change the windows that earlier ones opened.
  WindowHandle first = 0;
  WindowHandle second = 0;
  const Step steps[] = {
      {"the game starts, its window not yet open",
       [&] { desktop.startProcess(412, "kyodaiRPG.exe"); }, 412, true},
      {"its window opens", [&] { first = openWindowOf(412); }, 412, true},
      {"nothing changed", [] {}, 412, false},
      {"nothing changed, and no list could be had", [&] { desktop.setProcessSnapshotFails(true); },
       412, false},
      {"it makes its window anew",
       [&] {
         // Snapshots must work again here, since this step expects a fresh read.
         desktop.setProcessSnapshotFails(false);
         desktop.closeWindow(first);
         first = openWindowOf(412);
       },
       412, true},
      {"its window closes while it runs", [&] { desktop.closeWindow(first); }, 412, true},
      {"still without a window", [] {}, 412, true},
      {"it ends and another game starts",
       [&] {
         desktop.endProcess(412);
         second = openGame(513);
       },
       513, true},
      {"nothing changed", [] {}, 513, false},
      {"it ends and a new game gets its id",
       [&] {
         desktop.closeWindow(second);
         desktop.endProcess(513);
         // Id 513 returns with a later start time, so the id alone would not tell the two games
         // apart.
         second = openGame(513);
       },
       513, true},
      {"the window is now another game process's",
       [&] {
         desktop.endProcess(513);
         desktop.startProcess(600, "kyodaiRPG.exe");
         // The handle stays the same and only its owner changes, from 513 to 600, which must be
         // enough to cause a new read.
         desktop.window(second).processId = 600;
       },
       600, true},
      {"a second game process owns the window: the first in the list is the game",
       [&] {
         desktop.startProcess(700, "kyodaiRPG.exe");
         // The window's owner 700 and the answer 600 now differ, which is why the next step reads
         // the list again though nothing changed.
         desktop.window(second).processId = 700;
       },
       600, true},
      {"and stays so", [] {}, 600, true},
      {"the game's window closes and the game ends",
       [&] {
         desktop.closeWindow(second);
         desktop.endProcess(600);
         desktop.endProcess(700);
       },
       0, true},
  };
  for (const Step& step : steps) {
    step.change();
    // Taken after the change, so that snapshots made by the step itself are not counted.
    const std::size_t before = desktop.processSnapshots();
    // The process that runs now: a new one under an old id starts later.
    const ProcessIdentity game{step.id, step.id ? desktop.processStartTime(step.id) : std::nullopt};
    EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow), game) << step.what;
    EXPECT_EQ(gameLookup.load().process, game) << step.what;
    // The window is expected by title alone, whichever process was found, even when there is none.
    EXPECT_EQ(gameWindow, desktop.findWindowByTitle(texts::kGameWindowTitle)) << step.what;
    EXPECT_EQ(desktop.processSnapshots() > before, step.listRead) << step.what;
  }
}

// A failed snapshot gives no list at all, which is different from a list without the game. In that
// case the process owning the game's window is the answer.
TEST(FindGameProcess, ASnapshotThatFailsIsNoSignThatTheGameHasEnded) {
  SimDesktop desktop;
  desktop.startProcess(8, "explorer.exe");
  desktop.startProcess(412, "kyodaiRPG.exe");
  const WindowHandle window =
      desktop.openWindow(std::string(texts::kGameWindowTitle), {0, 0, 800, 640});
  desktop.window(window).processId = 412;
  desktop.setProcessSnapshotFails(true);
  Guarded<GameLookup> gameLookup;
  std::atomic<WindowHandle> gameWindow{0};

  // No list to read: the name alone finds nothing, the game's window still does.
  EXPECT_EQ(lookUpProcessByName(desktop, "kyodaiRPG.exe"), std::nullopt);
  EXPECT_EQ(findProcessByName(desktop, "kyodaiRPG.exe"), 0u);
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 412u);
  EXPECT_EQ(gameLookup.load().process.id, 412u);
  EXPECT_EQ(gameWindow, window);

  // With its window closed nothing shows that the game runs.
  desktop.closeWindow(window);
  // The 412 found a moment ago is not kept once its window is gone.
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 0u);
  EXPECT_EQ(gameLookup.load().process.id, 0u);
  EXPECT_EQ(gameWindow, 0u);

  // A list that can be had again is what counts, the window's process aside.
  const WindowHandle other =
      desktop.openWindow(std::string(texts::kGameWindowTitle), {0, 0, 800, 640});
  // The titled window now belongs to explorer.exe, so the list and the window point to different
  // processes, and the list's 412 must win.
  desktop.window(other).processId = 8;
  desktop.setProcessSnapshotFails(false);
  EXPECT_EQ(lookUpProcessByName(desktop, "kyodaiRPG.exe"), std::optional<std::uint32_t>(412));
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 412u);
  desktop.endProcess(412);
  // The list is readable and has no game, so the answer is 0 and not the window's owner, 8.
  EXPECT_EQ(findGameProcess(desktop, gameLookup, gameWindow).id, 0u);
  EXPECT_EQ(gameWindow, other);
}

}  // namespace
}  // namespace pairlink
