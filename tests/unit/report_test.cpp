// The report's text, line by line, for desktops set up to show one thing each.
#include "app/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "sim/sim_desktop.h"
#include "simulated_game.h"
#include "version.h"
#include "window_title.h"

namespace pairlink {
namespace {

constexpr std::uint32_t kGameProcess = 4242;
constexpr std::uint32_t kOtherProcess = 77;
constexpr std::uint32_t kVirtualKeyF4 = 0x73;

// A desktop of our own numbers: its system, and the game's process.
struct ReportDesktop {
  SimDesktop desktop;

  ReportDesktop() {
    desktop.setWindowsVersion(WindowsVersion{10, 0, 22631});
    desktop.setScreen(1280, 720, 0x204060);
    desktop.setSystemDpi(144);
    desktop.setDpiAwareness(DpiAwareness::unaware);
    desktop.startProcess(8, "System");
    desktop.startProcess(kGameProcess, "KyodaiRPG.EXE");
  }

  // The game window at (150, 30), 700 x 640, its client area 692 x 613 at
  // (4, 23) from its corner, showing `game`.
  WindowHandle openGame(const gamesim::Game& game) {
    const WindowHandle window =
        desktop.openWindow(std::string(gamesim::kWindowTitle), {150, 30, 850, 670}, {4, 23});
    desktop.window(window).clientSize = {692, 613};
    desktop.window(window).processId = kGameProcess;
    testing::showGameScreen(desktop, window, game);
    return window;
  }

  Report report() {
    Report made = makeReport(desktop);
    // Nothing pressed or clicked, no box shown, and F4 left free.
    EXPECT_TRUE(desktop.events().empty());
    EXPECT_TRUE(desktop.messageBoxes().empty());
    EXPECT_TRUE(desktop.registeredHotkeys().empty());
    return made;
  }
};

// A round dealt by the game simulator: three kinds, four, two and six tiles,
// met in this order in reading order, the last one in the last cell.
gamesim::Game roundOfThreeKinds() {
  Board board;
  const TileType row1[] = {5, 5, 2, 2, 5, 5, 7, 7, 7, 7};
  for (std::int32_t column = 1; column <= 10; ++column) {
    board.setType(CellPos{column, 1}, row1[column - 1]);
  }
  board.setType(CellPos{3, 6}, 7);
  board.setType(CellPos{19, 11}, 7);
  gamesim::Game game(gamesim::GameSetup{.fixedBoards = {board}, .startInRound = true});
  game.start();
  return game;
}

std::vector<std::string> headLines(const std::vector<std::string>& system) {
  std::vector<std::string> lines{"pairlink report / pairlink 诊断报告",
                                 "version / 版本: " + std::string(kVersion)};
  lines.insert(lines.end(), system.begin(), system.end());
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> lines,
                                const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

const std::vector<std::string> kOurSystem{
    "windows / Windows 版本: 10.0 build 22631",
    "screen size / 屏幕大小: 1280 x 720",
    "system dpi / 系统 DPI: 144 (150%)",
    "dpi awareness / 本工具的 DPI 感知: unaware / 不感知",
};

// The game in a round and, when `covered`, another program's topmost window
// over the bottom-right corner's click point, (150 + 31 * 19 - 2, 30 + 34 * 11 + 163).
void setUpRound(ReportDesktop& sim, const gamesim::Game& game, bool covered) {
  sim.desktop.setElevation(kOwnProcess, false);
  sim.desktop.setElevation(kGameProcess, false);
  sim.openGame(game);
  if (!covered) return;
  const WindowHandle cover = sim.desktop.openWindow("cover", {700, 550, 760, 600});
  sim.desktop.window(cover).processId = kOtherProcess;
  sim.desktop.window(cover).topmost = true;
}

// What that desktop shows, up to the capture.
std::vector<std::string> roundLinesBeforeTheCapture(std::string_view f4, bool covered) {
  return joined(headLines(kOurSystem),
                {
                    "game process / 游戏进程: kyodaiRPG.exe, id 4242",
                    "game elevated / 游戏以管理员身份运行: no / 否",
                    "tool elevated / 本工具以管理员身份运行: no / 否",
                    "game window / 游戏窗口: found, process id 4242 / 已找到，进程 id 4242",
                    "window rectangle / 窗口矩形: 150,30 - 850,670 (700 x 640)",
                    "client rectangle / 客户区矩形: 154,53 - 846,666 (692 x 613)",
                    "minimized / 最小化: no / 否",
                    "click point (1,1) / 点击点 (1,1): 179,227 on the game / 在游戏上",
                    "click point (19,1) / 点击点 (19,1): 737,227 on the game / 在游戏上",
                    "click point (1,11) / 点击点 (1,11): 179,567 on the game / 在游戏上",
                    covered ? "click point (19,11) / 点击点 (19,11): 737,567 on process 77 / "
                              "在进程 77 的窗口上"
                            : "click point (19,11) / 点击点 (19,11): 737,567 on the game / "
                              "在游戏上",
                    // The cover lies over (18,11) too.
                    covered ? "tile click points / 图块点击点: 207 on the game, 2 on process 77 "
                              "/ 207 个在游戏上，2 个在进程 77 的窗口上"
                            : "tile click points / 图块点击点: 209 on the game / 209 个在游戏上",
                    "F4 hotkey / F4 热键: " + std::string(f4),
                });
}

const std::string kCaptureCovered =
    "capture covered / 截图被遮挡: where a click point is not on the game, the picture shows "
    "what covered it / 点击点不在游戏上的地方，截图里是挡住游戏的内容";

const std::vector<std::string> kRoundOfThreeKindsClassified{
    "game screen / 游戏画面: round in progress / 游戏进行中",
    "tile kinds / 图块种类数: 3",
    "kind 1 / 图块 1: 4",
    "kind 2 / 图块 2: 2",
    "kind 3 / 图块 3: 6",
    "odd kinds / 单数的种类: none / 无",
    "empty cells / 空格数: 197",
    "empty-cell reference / 空格参照: found / 已找到",
};

// A click point on another window: the picture may show that window.
TEST(Report, ShowsTheGameInARoundAsTheDesktopShowsIt) {
  ReportDesktop sim;
  setUpRound(sim, roundOfThreeKinds(), true);
  const Report report = sim.report();
  EXPECT_EQ(report.lines, joined(roundLinesBeforeTheCapture("free / 可以注册", true),
                                 kRoundOfThreeKindsClassified));
  EXPECT_EQ(report.pictureLines,
            (std::vector<std::string>{"capture / 截图: 700 x 640", kCaptureCovered}));
  EXPECT_EQ(report.capture.width(), 700);
}

// The lines that say where the click points land.
std::vector<std::string> landingLines(const std::vector<std::string>& lines) {
  std::vector<std::string> landing;
  for (const std::string& line : lines) {
    if (line.starts_with("click point") || line.starts_with("tile click points")) {
      landing.push_back(line);
    }
  }
  return landing;
}

// Every tile's click point is looked at, not only the corners': what covers
// the middle of the board, or what lies past the screen's edge, is named, and
// the picture's lines say where it does not show the game.
TEST(Report, CountsWhereTheClickPointOfEveryTileLands) {
  const std::string offScreen =
      "capture off the screen / 截图超出屏幕: where the game lies off the screen, the picture "
      "does not show it / 游戏在屏幕外的部分，截图里看不到";
  const struct {
    const char* trace;
    Rect game;
    std::optional<Rect> cover;
    std::vector<std::string> landing;
    std::vector<std::string> picture;
  } cases[] = {
      {"a window over the tile (10,6) alone",
       {150, 30, 850, 670},
       Rect{440, 380, 480, 420},
       {"click point (1,1) / 点击点 (1,1): 179,227 on the game / 在游戏上",
        "click point (19,1) / 点击点 (19,1): 737,227 on the game / 在游戏上",
        "click point (1,11) / 点击点 (1,11): 179,567 on the game / 在游戏上",
        "click point (19,11) / 点击点 (19,11): 737,567 on the game / 在游戏上",
        "tile click points / 图块点击点: 208 on the game, 1 on process 77 / "
        "208 个在游戏上，1 个在进程 77 的窗口上"},
       {"capture / 截图: 700 x 640", kCaptureCovered}},
      // A game window too small for the board: the points past its right
      // and bottom edges lie on the desktop, on no window.
      {"the game window smaller than the board",
       {150, 30, 450, 330},
       std::nullopt,
       {"click point (1,1) / 点击点 (1,1): 179,227 on the game / 在游戏上",
        "click point (19,1) / 点击点 (19,1): 737,227 on no window / 不在任何窗口上",
        "click point (1,11) / 点击点 (1,11): 179,567 on no window / 不在任何窗口上",
        "click point (19,11) / 点击点 (19,11): 737,567 on no window / 不在任何窗口上",
        "tile click points / 图块点击点: 36 on the game, 173 on no window / "
        "36 个在游戏上，173 个不在任何窗口上"},
       {"capture / 截图: 300 x 300", kCaptureCovered}},
      // Column 19's points lie at x 1287, past the screen's 1280.
      {"the last column past the screen's right edge",
       {700, 30, 1400, 670},
       std::nullopt,
       {"click point (1,1) / 点击点 (1,1): 729,227 on the game / 在游戏上",
        "click point (19,1) / 点击点 (19,1): 1287,227 off the screen / 在屏幕外",
        "click point (1,11) / 点击点 (1,11): 729,567 on the game / 在游戏上",
        "click point (19,11) / 点击点 (19,11): 1287,567 off the screen / 在屏幕外",
        "tile click points / 图块点击点: 198 on the game, 11 off the screen / "
        "198 个在游戏上，11 个在屏幕外"},
       {"capture / 截图: 700 x 640", offScreen}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trace);
    ReportDesktop sim;
    const WindowHandle game = sim.openGame(roundOfThreeKinds());
    sim.desktop.window(game).rect = c.game;
    if (c.cover) {
      const WindowHandle cover = sim.desktop.openWindow("cover", *c.cover);
      sim.desktop.window(cover).processId = kOtherProcess;
      sim.desktop.window(cover).topmost = true;
    }
    const Report report = sim.report();
    EXPECT_EQ(landingLines(report.lines), c.landing);
    EXPECT_EQ(report.pictureLines, c.picture);
  }
}

TEST(Report, SaysWhenAnotherProgramHoldsF4) {
  ReportDesktop sim;
  setUpRound(sim, roundOfThreeKinds(), false);
  sim.desktop.holdHotkeyElsewhere(kVirtualKeyF4);
  const Report report = sim.report();
  EXPECT_EQ(report.lines, joined(roundLinesBeforeTheCapture("taken / 被占用", false),
                                 kRoundOfThreeKindsClassified));
  EXPECT_EQ(report.pictureLines, std::vector<std::string>{"capture / 截图: 700 x 640"});
}

TEST(Report, NamesTheKindsThatOccurAnOddNumberOfTimes) {
  // Three kinds of one, three and two tiles: what a misread board looks like.
  Board board;
  const TileType row1[] = {9, 4, 4, 4, 3, 3};
  for (std::int32_t column = 1; column <= 6; ++column) {
    board.setType(CellPos{column, 1}, row1[column - 1]);
  }
  gamesim::Game game(gamesim::GameSetup{.fixedBoards = {board}, .startInRound = true});
  game.start();
  ReportDesktop sim;
  setUpRound(sim, game, true);
  const Report report = sim.report();
  EXPECT_EQ(report.lines, joined(roundLinesBeforeTheCapture("free / 可以注册", true),
                                 {
                                     "game screen / 游戏画面: round in progress / 游戏进行中",
                                     "tile kinds / 图块种类数: 3",
                                     "kind 1 / 图块 1: 1",
                                     "kind 2 / 图块 2: 3",
                                     "kind 3 / 图块 3: 2",
                                     "odd kinds / 单数的种类: 1, 2",
                                     "empty cells / 空格数: 203",
                                     "empty-cell reference / 空格参照: found / 已找到",
                                 }));
  EXPECT_EQ(report.pictureLines,
            (std::vector<std::string>{"capture / 截图: 700 x 640", kCaptureCovered}));
}

TEST(Report, WithNoGameSaysSoAndTakesNoPicture) {
  ReportDesktop sim;
  sim.desktop.endProcess(kGameProcess);
  sim.desktop.setWindowsVersion(std::nullopt);
  sim.desktop.setSystemDpi(120);
  sim.desktop.setDpiAwareness(DpiAwareness::perMonitor);
  sim.desktop.setElevation(kOwnProcess, true);
  // A window of another title is no game window.
  sim.desktop.openWindow("QQ", {0, 0, 400, 300});

  const Report report = makeReport(sim.desktop);
  EXPECT_EQ(report.lines,
            joined(headLines({
                       "windows / Windows 版本: unknown / 未知",
                       "screen size / 屏幕大小: 1280 x 720",
                       "system dpi / 系统 DPI: 120 (125%)",
                       "dpi awareness / 本工具的 DPI 感知: per-monitor aware / 按显示器感知",
                   }),
                   {
                       "game process / 游戏进程: kyodaiRPG.exe not running / 未运行",
                       "tool elevated / 本工具以管理员身份运行: yes / 是",
                       "game window / 游戏窗口: not found / 未找到",
                       "F4 hotkey / F4 热键: free / 可以注册",
                       "capture / 截图: none, no game window / 无，未找到游戏窗口",
                   }));
  EXPECT_TRUE(report.capture.empty());
  EXPECT_TRUE(report.pictureLines.empty());
}

TEST(Report, WithTheGameMinimizedShowsItOffTheScreenAndItsPictureEmpty) {
  ReportDesktop sim;
  sim.desktop.setElevation(kOwnProcess, false);
  // A plain user may not read an elevated game's token.
  sim.desktop.setElevation(kGameProcess, std::nullopt);
  const WindowHandle game = sim.openGame(roundOfThreeKinds());
  sim.desktop.window(game).minimized = true;

  // Minimized, the window lies at (-32000, -32000), 160 x 28, and shows only
  // its small caption, black here.
  const Report report = sim.report();
  EXPECT_EQ(
      report.lines,
      joined(headLines(kOurSystem),
             {
                 "game process / 游戏进程: kyodaiRPG.exe, id 4242",
                 "game elevated / 游戏以管理员身份运行: unknown, refused / 未知（查询被拒绝）",
                 "tool elevated / 本工具以管理员身份运行: no / 否",
                 "game window / 游戏窗口: found, process id 4242 / 已找到，进程 id 4242",
                 "window rectangle / 窗口矩形: -32000,-32000 - -31840,-31972 (160 x 28)",
                 "client rectangle / 客户区矩形: -31996,-31977 - -31304,-31364 (692 x 613)",
                 "minimized / 最小化: yes / 是",
                 "click point (1,1) / 点击点 (1,1): -31971,-31803 off the screen / 在屏幕外",
                 "click point (19,1) / 点击点 (19,1): -31413,-31803 off the screen / 在屏幕外",
                 "click point (1,11) / 点击点 (1,11): -31971,-31463 off the screen / 在屏幕外",
                 "click point (19,11) / 点击点 (19,11): -31413,-31463 off the screen / 在屏幕外",
                 "tile click points / 图块点击点: 0 on the game, 209 off the screen / "
                 "0 个在游戏上，209 个在屏幕外",
                 "F4 hotkey / F4 热键: free / 可以注册",
                 "game screen / 游戏画面: neither / 都不是",
                 "tile kinds / 图块种类数: 0",
                 "odd kinds / 单数的种类: none / 无",
                 "empty cells / 空格数: 209",
                 "empty-cell reference / 空格参照: found / 已找到",
             }));
  // The picture is the small caption: it shows no tile, covered or not.
  EXPECT_EQ(report.pictureLines, std::vector<std::string>{"capture / 截图: 160 x 28"});
}

}  // namespace
}  // namespace pairlink
