// The shipped pairlink.exe where each start of it may take minutes (a 32-bit
// program under emulation): its report equals its x86_64 twin's of the same
// screen, and in one started program F4 clears a round at a slow pace, then
// 开始 finds the game's process and presses its ready button. The twin is the
// executable that PAIRLINK_TWIN_EXE names; scripts/shipped-smoke runs these.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "report_run.h"
#include "scenario.h"

namespace pairlink::e2e {
namespace {

using testing::waitUntil;

// The client point the tool clicks for the ready button.
constexpr POINT kReadyClientPoint{647, 563};

std::string twinPath() {
  const char* variable = std::getenv("PAIRLINK_TWIN_EXE");
  std::string path = variable ? variable : "";
  std::ranges::replace(path, '/', '\\');
  return path;
}

// Runs `program --report --no-open` in a folder of its own: the report's lines
// and its picture's bytes.
struct ReportFiles {
  std::vector<std::string> lines;
  std::string picture;
};
ReportFiles reportOf(const std::string& program, const std::string& name) {
  const std::string path = tempFile(name);
  CreateDirectoryA(path.c_str(), nullptr);
  ReportFiles files;
  {
    const ReportFolder folder(path);
    EXPECT_EQ(runInFolder(program, "--report --no-open", path), 0u) << program;
    files.lines = reportLines(folder.file(kReportTextName));
    files.picture = fileBytes(folder.file(kReportPictureName));
  }
  RemoveDirectoryA(path.c_str());
  return files;
}

// Each line where the two reports differ, both ways.
std::string differences(const std::vector<std::string>& twin,
                        const std::vector<std::string>& shipped) {
  std::string text;
  for (std::size_t i = 0; i < std::max(twin.size(), shipped.size()); ++i) {
    const std::string ours = i < twin.size() ? twin[i] : "<none>";
    const std::string theirs = i < shipped.size() ? shipped[i] : "<none>";
    if (ours != theirs) {
      text +=
          "\n  line " + std::to_string(i + 1) + ": twin '" + ours + "', shipped '" + theirs + "'";
    }
  }
  return text;
}

TEST(ShippedSmoke, ReportSaysWhatTheTwinsSaysOfTheSameScreen) {
  ASSERT_FALSE(twinPath().empty()) << "PAIRLINK_TWIN_EXE names no twin to compare with";
  Simulator sim({"--seed", "11", "--round"});
  ASSERT_NE(sim.window(), nullptr);
  const ReportFiles twin = reportOf(twinPath(), "report-twin");
  const ReportFiles shipped = reportOf(testing::programPath(), "report-shipped");

  ASSERT_FALSE(twin.lines.empty());
  EXPECT_EQ(differences(twin.lines, shipped.lines), "");
  EXPECT_EQ(valueOf(shipped.lines, "game process"),
            "kyodaiRPG.exe, id " + std::to_string(sim.processId()));
  EXPECT_EQ(valueOf(shipped.lines, "game screen"), "round in progress / 游戏进行中");
  EXPECT_FALSE(shipped.picture.empty());
  EXPECT_TRUE(shipped.picture == twin.picture) << "the two pictures of the screen differ";
}

class ShippedSmokePlay : public Scenario {};

TEST_F(ShippedSmokePlay, F4ClearsARoundSlowlyThenStartFindsTheGameAndPressesReady) {
  // After the round, the game's ready screen comes back within 3 s.
  start({"--board", boardFile(kSevenPairs), "--round", "--pause", "3000"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("1000");
  std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted, 60000)) << "title '" << panel->title() << "'";
  ASSERT_TRUE(waitForTitle(kStopped, 120000)) << "title '" << panel->title() << "'";
  const Play play = playSince(mark);
  std::vector<std::string> expectedRemovals;
  for (const CellPair& pair : kSevenPairsInOrder) expectedRemovals.push_back(removalText(pair));
  EXPECT_EQ(play.removals, expectedRemovals);
  EXPECT_EQ(play.presses.size(), 2 * expectedRemovals.size());
  EXPECT_TRUE(play.over) << "the game's board did not empty";

  ASSERT_TRUE(
      sim->log().waitFor([](const std::string& l) { return l == "screen ready"; }, mark, 30000))
      << "the game's ready screen did not come back";
  mark = logMark();
  panel->click(Control::autoRunButton);
  EXPECT_TRUE(
      waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStop; }, 30000));
  const bool roundBegan =
      sim->log()
          .waitFor([](const std::string& l) { return l == "screen round"; }, mark, 120000)
          .has_value();
  // The title tells of the press once the game has taken it.
  const auto toldReady = [&] {
    const std::vector<std::string> seen = titles->titles();
    return std::ranges::find(seen, kReady) != seen.end();
  };
  const bool readyTold = roundBegan && waitUntil(toldReady, 30000);
  panel->click(Control::autoRunButton);
  EXPECT_TRUE(
      waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStart; }, 30000));
  ASSERT_TRUE(roundBegan) << "no round began after 开始; title '" << panel->title() << "'";
  const Play supervised = playSince(mark);
  ASSERT_FALSE(supervised.presses.empty());
  const POINT ready = sim->clientPoint(kReadyClientPoint.x, kReadyClientPoint.y);
  EXPECT_EQ(supervised.presses.front().screen.x, ready.x);
  EXPECT_EQ(supervised.presses.front().screen.y, ready.y);
  EXPECT_TRUE(readyTold) << "the title did not tell of the ready press";
}

}  // namespace
}  // namespace pairlink::e2e
