// Where the report goes, in what bytes, and how Notepad is asked to show it.
#include "app/report_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "sim/sim_desktop.h"
#include "simulated_game.h"
#include "window_title.h"

namespace pairlink {
namespace {

using Files = std::map<std::string, std::vector<std::uint8_t>>;

TEST(ReportText, IsUtf8WithAByteOrderMarkAndCrLfLineEnds) {
  const ByteString bytes = reportTextBytes({"a / 甲: 1", "", "b"});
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

// A desktop whose game is in a round, ready to be reported on.
struct GameDesktop {
  SimDesktop desktop;
  WindowHandle game = desktop.openWindow(std::string(gamesim::kWindowTitle), {10, 20, 710, 660});

  GameDesktop() {
    gamesim::GameSetup inRound;
    inRound.startInRound = true;
    gamesim::Game round(inRound);
    round.start();
    testing::showGameScreen(desktop, game, round);
    desktop.setTemporaryFolder("C:\\Users\\A B\\Temp\\");
  }

  std::vector<std::uint8_t> text() { return reportTextBytes(makeReport(desktop).lines); }
};

TEST(SaveReport, WritesTheTextAndTheGamesPictureInTheCurrentFolder) {
  GameDesktop sim;
  const ByteString text = sim.text();
  const ByteString picture = sim.desktop.captureWindowBmp(sim.game);
  EXPECT_EQ(runReport(sim.desktop, false), 0);
  EXPECT_EQ(sim.desktop.files(),
            (Files{{"pairlink-report.txt", text}, {"pairlink-report.bmp", picture}}));
  EXPECT_TRUE(sim.desktop.startedPrograms().empty());
}

TEST(SaveReport, GoesToTheTemporaryFolderWhenTheCurrentOneCannotBeWritten) {
  GameDesktop sim;
  sim.desktop.setFolderWritable("", false);
  const ByteString text = sim.text();
  const ByteString picture = sim.desktop.captureWindowBmp(sim.game);
  EXPECT_EQ(runReport(sim.desktop, true), 0);
  EXPECT_EQ(sim.desktop.files(), (Files{{"C:\\Users\\A B\\Temp\\pairlink-report.txt", text},
                                        {"C:\\Users\\A B\\Temp\\pairlink-report.bmp", picture}}));
  EXPECT_EQ(sim.desktop.startedPrograms(),
            (std::vector<SimDesktop::StartedProgram>{
                {"notepad.exe", "notepad.exe \"C:\\Users\\A B\\Temp\\pairlink-report.txt\""}}));
}

TEST(SaveReport, WithNoGameWindowWritesTheTextAlone) {
  SimDesktop desktop;
  EXPECT_EQ(runReport(desktop, true), 0);
  ASSERT_EQ(desktop.files().size(), 1u);
  EXPECT_EQ(desktop.files().begin()->first, "pairlink-report.txt");
  EXPECT_EQ(desktop.startedPrograms(),
            (std::vector<SimDesktop::StartedProgram>{
                {"notepad.exe", "notepad.exe \"pairlink-report.txt\""}}));
}

TEST(SaveReport, FailsAndOpensNothingWhenNoFolderCanBeWritten) {
  GameDesktop sim;
  sim.desktop.setFolderWritable("", false);
  sim.desktop.setFolderWritable("C:\\Users\\A B\\Temp\\", false);
  EXPECT_EQ(runReport(sim.desktop, true), 1);
  EXPECT_TRUE(sim.desktop.files().empty());
  EXPECT_TRUE(sim.desktop.startedPrograms().empty());
}

}  // namespace
}  // namespace pairlink
