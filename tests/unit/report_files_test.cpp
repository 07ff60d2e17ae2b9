// Where the report goes, in what bytes, and how Notepad is asked to show it.
#include "app/report_files.h"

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

using Files = std::map<std::string, std::vector<std::uint8_t>>;

// CR LF follows each line, the last one included, and an empty line becomes a bare CR LF.
TEST(ReportText, IsUtf8WithAByteOrderMarkAndCrLfLineEnds) {
  const ByteString bytes = reportTextBytes({"a / 甲: 1", "", "b"});
  // The byte order mark needs a literal of its own: a hex escape takes in every hex digit after
  // it, so "\xBFa" would be read as one escape.
  const std::string expected =
      "\xEF\xBB\xBF"
      "a / \xE7\x94\xB2: 1\r\n\r\nb\r\n";
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(QuotedArgument, ReadsBackAsTheSameOneArgument) {
  struct Case {
    std::string_view argument;
    std::string_view quoted;
  };
  // In a\"b the backslash stands before a quote, so it is doubled and the quote gets one of its
  // own: three in all. In a\\b no quote follows, and both stay as they are. The GBK case ends in
  // byte 0x5C right before the closing quote, where a search byte by byte would wrongly double it.
  for (const Case& c : {
           Case{"pairlink-report.txt", R"("pairlink-report.txt")"},
           Case{R"(C:\Users\A B\AppData\Local\Temp\r.txt)",
                R"("C:\Users\A B\AppData\Local\Temp\r.txt")"},
           Case{"", R"("")"},
           // Backslashes count only before a quote, the closing one included.
           Case{R"(C:\dir\)", R"("C:\dir\\")"},
           Case{R"(say "hi")", R"("say \"hi\"")"},
           Case{R"(a\"b)", R"("a\\\"b")"},
           Case{R"(a\\b)", R"("a\\b")"},
           Case{"& calc.exe", R"("& calc.exe")"},
           // A GBK character whose trail byte is 0x5C is no backslash.
           Case{"C:\\\x81\x5C", "\"C:\\\x81\x5C\""},
       }) {
    EXPECT_EQ(quotedArgument(c.argument), c.quoted) << c.argument;
  }
}

// GameDesktop sets none of these values, so the system lines are what a SimDesktop reports by
// default.
const std::vector<std::string> kHeadLines{
    "pairlink report / pairlink 诊断报告",
    "version / 版本: " + std::string(kVersion),
    "windows / Windows 版本: 10.0 build 19045",
    "screen size / 屏幕大小: 1024 x 768",
    "system dpi / 系统 DPI: 96 (100%)",
    "dpi awareness / 本工具的 DPI 感知: unaware / 不感知",
};

// Takes `lines` by value, so the shared constants passed in stay unchanged.
std::vector<std::string> joined(std::vector<std::string> lines,
                                const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// A desktop whose game is in a round of one pair, ready to be reported on.
struct GameDesktop {
  SimDesktop desktop;
  // Opened by a member initializer, so `desktop` must stay declared above it.
  WindowHandle game = desktop.openWindow(std::string(gamesim::kWindowTitle), {10, 20, 710, 660});

  GameDesktop() {
    desktop.startProcess(4242, "kyodaiRPG.exe");
    // The report prints the process id once for the process and once for the window's owner; both
    // lines expect 4242.
    desktop.window(game).processId = 4242;
    // One pair of a single kind: two tiles leave 207 of the 19 x 11 = 209 cells empty.
    Board board;
    board.setType(CellPos{1, 1}, 3);
    board.setType(CellPos{2, 1}, 3);
    gamesim::Game round(gamesim::GameSetup{.fixedBoards = {board}, .startInRound = true});
    round.start();
    testing::showGameScreen(desktop, game, round);
    desktop.setTemporaryFolder("C:\\Users\\A B\\Temp\\");
  }

  // The expected lines for the constructor's numbers. With the window at (10, 20), a click point
  // is (10 + 31 * column - 2, 20 + 34 * row + 163): (1,1) gives 39,217 and (19,11) gives 597,557.
  // The capture line is left out, because tests whose picture fails end the text differently.
  static std::vector<std::string> lines() {
    return joined(kHeadLines,
                  {
                      "game process / 游戏进程: kyodaiRPG.exe, id 4242",
                      "game elevated / 游戏以管理员身份运行: no / 否",
                      "tool elevated / 本工具以管理员身份运行: no / 否",
                      "game window / 游戏窗口: found, process id 4242 / 已找到，进程 id 4242",
                      "window rectangle / 窗口矩形: 10,20 - 710,660 (700 x 640)",
                      "client rectangle / 客户区矩形: 14,43 - 706,656 (692 x 613)",
                      "minimized / 最小化: no / 否",
                      "click point (1,1) / 点击点 (1,1): 39,217 on the game / 在游戏上",
                      "click point (19,1) / 点击点 (19,1): 597,217 on the game / 在游戏上",
                      "click point (1,11) / 点击点 (1,11): 39,557 on the game / 在游戏上",
                      "click point (19,11) / 点击点 (19,11): 597,557 on the game / 在游戏上",
                      "tile click points / 图块点击点: 209 on the game / 209 个在游戏上",
                      "F4 hotkey / F4 热键: free / 可以注册",
                      "game screen / 游戏画面: round in progress / 游戏进行中",
                      "tile kinds / 图块种类数: 1",
                      "kind 1 / 图块 1: 2",
                      "odd kinds / 单数的种类: none / 无",
                      "empty cells / 空格数: 207",
                      "empty-cell reference / 空格参照: found / 已找到",
                  });
  }
  // With the picture beside it, the text ends by saying what it is.
  static ByteString text() {
    return reportTextBytes(joined(lines(), {"capture / 截图: 700 x 640"}));
  }
};

// Stands in the text where the capture line would be when the game is there but its picture could
// not be saved.
const std::string kUnwrittenPicture =
    "picture file / 截图文件: the game's picture could not be written / 游戏的截图无法写入";

// Built from kHeadLines at start-up. Such constants are initialized in the order they are defined
// in a file, so kHeadLines must stay above this one.
const std::vector<std::string> kNoGameLines =
    joined(kHeadLines, {
                           "game process / 游戏进程: kyodaiRPG.exe not running / 未运行",
                           "tool elevated / 本工具以管理员身份运行: no / 否",
                           "game window / 游戏窗口: not found / 未找到",
                           "F4 hotkey / F4 热键: free / 可以注册",
                           "capture / 截图: none, no game window / 无，未找到游戏窗口",
                       });

// Too short for a real bitmap, so it cannot be taken for a new capture when the files are
// compared.
const ByteString kEarlierPicture{'B', 'M', 1, 2, 3};

TEST(SaveReport, WritesTheTextAndTheGamesPictureInTheCurrentFolder) {
  GameDesktop sim;
  sim.desktop.writeFile("pairlink-report.bmp", kEarlierPicture);
  // Taken before the report runs; nothing on the desktop changes in between, so the saved picture
  // must have these same bytes.
  const ByteString picture = sim.desktop.captureWindowBmp(sim.game);
  EXPECT_EQ(runReport(sim.desktop, false), 0);
  // The whole set of files is compared, so a stray extra file fails the test as well as a wrong
  // one.
  EXPECT_EQ(sim.desktop.files(), (Files{{"pairlink-report.txt", GameDesktop::text()},
                                        {"pairlink-report.bmp", picture}}));
  EXPECT_TRUE(sim.desktop.startedPrograms().empty());
}

TEST(SaveReport, GoesToTheTemporaryFolderWhenTheCurrentOneCannotBeWritten) {
  GameDesktop sim;
  // The empty name stands for the current folder.
  sim.desktop.setFolderWritable("", false);
  const ByteString picture = sim.desktop.captureWindowBmp(sim.game);
  EXPECT_EQ(runReport(sim.desktop, true), 0);
  EXPECT_EQ(sim.desktop.files(),
            (Files{{"C:\\Users\\A B\\Temp\\pairlink-report.txt", GameDesktop::text()},
                   {"C:\\Users\\A B\\Temp\\pairlink-report.bmp", picture}}));
  // Notepad gets the path of the folder that was really used, and the quotes keep the space in "A
  // B" from splitting it into two arguments.
  EXPECT_EQ(sim.desktop.startedPrograms(),
            (std::vector<SimDesktop::StartedProgram>{
                {"notepad.exe", "notepad.exe \"C:\\Users\\A B\\Temp\\pairlink-report.txt\""}}));
}

// A picture beside the text is always this report's: one left by an earlier
// report in that folder goes; one in another folder stays.
TEST(SaveReport, WithNoGameWindowWritesTheTextAloneAndRemovesAnEarlierPicture) {
  SimDesktop desktop;
  desktop.writeFile("pairlink-report.bmp", kEarlierPicture);
  desktop.writeFile("C:\\Temp\\pairlink-report.bmp", kEarlierPicture);
  // A missing game is something to report, not a failure: the result is still 0 and Notepad still
  // opens.
  EXPECT_EQ(runReport(desktop, true), 0);
  EXPECT_EQ(desktop.files(), (Files{{"C:\\Temp\\pairlink-report.bmp", kEarlierPicture},
                                    {"pairlink-report.txt", reportTextBytes(kNoGameLines)}}));
  EXPECT_EQ(desktop.startedPrograms(),
            (std::vector<SimDesktop::StartedProgram>{
                {"notepad.exe", "notepad.exe \"pairlink-report.txt\""}}));
}

// Another program holds the earlier picture open: it can be neither replaced
// nor removed, and the text, written again, ends by saying so.
TEST(SaveReport, SaysSoWhenAnEarlierPictureCannotBeReplacedOrRemoved) {
  const std::string stale =
      "picture file / 截图文件: the pairlink-report.bmp beside this text is from an earlier "
      "report and could not be removed / 旁边的 pairlink-report.bmp 是以前的报告留下的，"
      "无法删除，不属于本报告";
  // With the game shown the held picture would have to be replaced, without it removed; both must
  // fail in the same harmless way.
  for (const bool gameShown : {false, true}) {
    SCOPED_TRACE(gameShown);
    GameDesktop sim;
    if (!gameShown) {
      sim.desktop.closeWindow(sim.game);
      // The process ends as well as the window, since kNoGameLines expects the game not to be
      // running.
      sim.desktop.endProcess(4242);
    }
    sim.desktop.writeFile("pairlink-report.bmp", kEarlierPicture);
    sim.desktop.holdFileOpen("pairlink-report.bmp");
    EXPECT_EQ(runReport(sim.desktop, false), 0);
    // Without a game the text already says that no capture was made, so only the stale line is
    // added. With one, the unwritten picture is named first.
    const std::vector<std::string> lines =
        gameShown ? joined(GameDesktop::lines(), {kUnwrittenPicture}) : kNoGameLines;
    EXPECT_EQ(sim.desktop.files(),
              (Files{{"pairlink-report.bmp", kEarlierPicture},
                     {"pairlink-report.txt", reportTextBytes(joined(lines, {stale}))}}));
  }
}

// A disk with room for the text but not for the picture: the earlier
// picture goes, and the text gives no size of a picture that is not there.
TEST(SaveReport, SaysSoWhenThePictureCannotBeWritten) {
  GameDesktop sim;
  sim.desktop.writeFile("pairlink-report.bmp", kEarlierPicture);
  // A picture of 700 x 640 has 448,000 pixels and goes far past this limit, while the text stays
  // below it.
  sim.desktop.limitFileSize(4096);
  EXPECT_EQ(runReport(sim.desktop, false), 0);
  EXPECT_EQ(sim.desktop.files(),
            (Files{{"pairlink-report.txt",
                    reportTextBytes(joined(GameDesktop::lines(), {kUnwrittenPicture}))}}));
}

TEST(SaveReport, FailsAndOpensNothingWhenNoFolderCanBeWritten) {
  GameDesktop sim;
  sim.desktop.setFolderWritable("", false);
  sim.desktop.setFolderWritable("C:\\Users\\A B\\Temp\\", false);
  // Asks for Notepad, so the empty list of started programs below shows that the failure kept it
  // from opening.
  EXPECT_EQ(runReport(sim.desktop, true), 1);
  EXPECT_TRUE(sim.desktop.files().empty());
  EXPECT_TRUE(sim.desktop.startedPrograms().empty());
}

}  // namespace
}  // namespace pairlink
