/*
 * Builds the simulator, press recorder, panel driver and title log in that order, since each
 * recorder needs a window that already exists, and tears them down in reverse.
 */
#include "scenario.h"

namespace pairlink::e2e {

void Scenario::start(const std::vector<std::string>& simulatorArgs) {
  sim = std::make_unique<Simulator>(simulatorArgs);
  // A failure here returns from start() alone and leaves the later members null, hence the null
  // checks in TearDown().
  ASSERT_NE(sim->window(), nullptr);
  clicks = std::make_unique<ClickRecorder>(sim->window());
  panel = std::make_unique<PanelUser>();
  ASSERT_NE(panel->window(), nullptr);
  titles = std::make_unique<TitleLog>(panel->window());
}

std::string Scenario::boardFile(std::string_view picture) {
  // The count so far keeps names apart: board0.txt, then board1.txt.
  files_.push_back(writeBoardFile("board" + std::to_string(files_.size()) + ".txt", picture));
  return files_.back();
}

std::string sideBySidePairsPicture(int rows) {
  std::string picture;
  for (int row = 0; row < rows; ++row) picture += "aabbccddeeffgghhii\n";
  return picture;
}

bool Scenario::waitForTitle(std::string_view title, DWORD limitMs) const {
  return testing::waitUntil([&] { return panel->title() == title; }, limitMs);
}

void Scenario::TearDown() {
  titles.reset();
  if (panel) {
    EXPECT_EQ(panel->close(), 0u) << "pairlink.exe did not end with exit code 0";
  }
  panel.reset();
  // Checked after the panel has closed, so that its last presses count too.
  if (clicks) expectEveryPressInsideTheGameWindow(*clicks);
  clicks.reset();
  sim.reset();
  for (const std::string& file : files_) DeleteFileA(file.c_str());
}

}  // namespace pairlink::e2e
