#include "input/probes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "game_screen.h"
#include "input/input.h"
#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

using Events = std::vector<SimEvent>;

// The game window at (100, 40), its client area 4 right and 23 below the
// rectangle's corner, 800 x 640 and black.
constexpr Rect kGameRect{100, 40, 900, 680};

// A desktop on which the game can be minimized right after its picture is
// taken, so that the picture still shows the ready screen, and which tells of
// each button event as it is sent.
struct ProbedDesktop : SimDesktop {
  WindowHandle minimizeAfterCapture = 0;
  std::function<void()> onButton;
  std::atomic<bool> captured{false};
  void captureWindowInto(WindowHandle handle, std::vector<std::uint8_t>& bmp) override {
    SimDesktop::captureWindowInto(handle, bmp);
    captured = true;
    captured.notify_all();
    if (minimizeAfterCapture != 0) window(minimizeAfterCapture).minimized = true;
  }
  void mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) override {
    if (onButton) onButton();
    SimDesktop::mouseEvent(flags, dx, dy);
  }
};

struct GameScreen {
  ProbedDesktop desktop;
  MouseTurn mouseTurn;
  std::atomic<WindowHandle> gameWindow{
      desktop.openWindow(std::string(texts::kGameWindowTitle), kGameRect, {4, 23})};

  SimPicture& picture() { return desktop.window(gameWindow).picture; }

  void show(const ReferencePatch& patch) { testing::paintPatch(picture(), patch); }
};

// A left click held 50 ms at client point (647, 563) of the game window.
Events readyClick() {
  const Point at{kGameRect.left + 4 + 647, kGameRect.top + 23 + 563};
  return {{0, SimCursorMove{at}},
          {0, SimMouseEvent{kMouseLeftDown, 0, 0}},
          {0, SimTimerStart{-500000}},
          {simMs(50), SimMouseEvent{kMouseLeftUp, 0, 0}}};
}

TEST(PressReadyIfShown, ClicksTheReadyButtonOnlyWhenBothPatchesShow) {
  struct Case {
    const char* name;
    bool patch1;
    bool patch2;
    // A pixel painted over the screen after the patches, and its colour.
    Point poke;
    std::uint32_t pokeColour;
    bool ready;
  };
  const std::uint32_t white = colourOf(0xFF, 0xFF, 0xFF);
  const Case cases[] = {
      {"the ready screen", true, true, {0, 0}, 0, true},
      // #C88881 for #C88880: one level of blue.
      {"one channel one level off", true, true, {648, 564}, colourOf(0xC8, 0x88, 0x81), false},
      {"first patch missing", false, true, {0, 0}, 0, false},
      {"second patch missing", true, false, {0, 0}, 0, false},
      // The stored pictures hold a pixel beyond each rectangle; it is never compared.
      {"right of the first rectangle", true, true, {650, 563}, white, true},
      {"below the first rectangle", true, true, {647, 565}, white, true},
      {"right of the second rectangle", true, true, {330, 67}, white, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    if (c.patch1) screen.show(readyPatch1);
    if (c.patch2) screen.show(readyPatch2);
    if (c.pokeColour) screen.picture().set(c.poke.x, c.poke.y, c.pokeColour);
    EXPECT_EQ(pressReadyIfShown(screen.desktop, screen.gameWindow, screen.mouseTurn).pressed,
              c.ready);
    EXPECT_EQ(screen.desktop.events(), c.ready ? readyClick() : Events{});
  }
}

TEST(PressReadyIfShown, ClicksOnlyWhenTheButtonLiesOnTheGame) {
  // The ready button's screen point.
  const Point button{kGameRect.left + 4 + 647, kGameRect.top + 23 + 563};
  struct Case {
    const char* name;
    std::function<void(GameScreen&)> disturb;
    ReadyPress press;
  };
  auto chatOver = [](Rect place) {
    return [place](GameScreen& screen) {
      screen.desktop.window(screen.desktop.openWindow("chat", place)).processId = 77;
    };
  };
  const Case cases[] = {
      {"another window beside the button",
       chatOver({button.x + 1, button.y, button.x + 90, button.y + 40}),
       {true}},
      {"another window over the button",
       chatOver({button.x, button.y, button.x + 1, button.y + 1}),
       {false, GameReach::covered}},
      {"the game minimized after its picture",
       [](GameScreen& screen) { screen.desktop.minimizeAfterCapture = screen.gameWindow; },
       {false, GameReach::minimized}},
      {"the button below the screen's edge",
       [&](GameScreen& screen) { screen.desktop.setScreen(1024, button.y, 0); },
       {false, GameReach::offScreen}},
      {"the user holding a button",
       [](GameScreen& screen) { screen.desktop.holdMouseButton(kMouseRightDown, true); },
       {false, GameReach::mouseInUse}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    screen.show(readyPatch1);
    screen.show(readyPatch2);
    c.disturb(screen);
    EXPECT_EQ(pressReadyIfShown(screen.desktop, screen.gameWindow, screen.mouseTurn), c.press);
    EXPECT_EQ(screen.desktop.events(), c.press.pressed ? readyClick() : Events{});
  }
}

TEST(PressReadyIfShown, WaitsForAClickOfTheProgramsOwnToEndAndHoldsTheMouseMeanwhile) {
  GameScreen screen;
  screen.show(readyPatch1);
  screen.show(readyPatch2);
  std::optional<MouseTurn::Hold> click(screen.mouseTurn.take());
  std::atomic<bool> clickEnded{false};
  // For each button event of the press: whether the click had ended, and
  // whether the mouse was held by the press.
  std::vector<std::pair<bool, bool>> atButtons;
  screen.desktop.onButton = [&] {
    atButtons.emplace_back(clickEnded.load(), !screen.mouseTurn.tryTake());
  };
  // The click ends well after the probe has seen the ready screen and would
  // press.
  std::thread clicker([&] {
    screen.desktop.captured.wait(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    clickEnded = true;
    click.reset();
  });
  EXPECT_TRUE(pressReadyIfShown(screen.desktop, screen.gameWindow, screen.mouseTurn).pressed);
  clicker.join();
  EXPECT_EQ(atButtons, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));
  // Its own hold is given back with the press.
  EXPECT_TRUE(screen.mouseTurn.tryTake());
}

TEST(IsRoundInProgress, NeedsBothRoundPatchesAndClicksNothing) {
  struct Case {
    const char* name;
    bool patch1;
    bool patch2;
    bool inProgress;
  };
  for (const Case& c : {Case{"both", true, true, true}, Case{"first only", true, false, false},
                        Case{"second only", false, true, false}}) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    if (c.patch1) screen.show(roundPatch1);
    if (c.patch2) screen.show(roundPatch2);
    EXPECT_EQ(isRoundInProgress(screen.desktop, screen.gameWindow), c.inProgress);
    EXPECT_TRUE(screen.desktop.events().empty());
  }
}

TEST(ScreenProbes, AMissingOrTooSmallPictureShowsNothing) {
  // Closed: the capture is empty. Shrunken: the picture stops short of the
  // rectangles. Either way no copy is made, and neither the untouched stored
  // reference nor the picture of the last probe may pass for the game's screen.
  GameScreen closed;
  closed.show(readyPatch1);
  closed.show(readyPatch2);
  closed.show(roundPatch1);
  closed.show(roundPatch2);
  ASSERT_TRUE(isRoundInProgress(closed.desktop, closed.gameWindow));
  closed.desktop.closeWindow(closed.gameWindow);
  MouseTurn turn;
  EXPECT_FALSE(pressReadyIfShown(closed.desktop, closed.gameWindow, turn).pressed);
  EXPECT_FALSE(isRoundInProgress(closed.desktop, closed.gameWindow));
  EXPECT_TRUE(closed.desktop.events().empty());

  SimDesktop desktop;
  const std::atomic<WindowHandle> small{
      desktop.openWindow(std::string(texts::kGameWindowTitle), {0, 0, 400, 300})};
  EXPECT_FALSE(pressReadyIfShown(desktop, small, turn).pressed);
  EXPECT_FALSE(isRoundInProgress(desktop, small));
  EXPECT_TRUE(desktop.events().empty());
}

TEST(ScreenProbes, WithoutAGameWindowTheScreenIsReadButNothingIsClicked) {
  SimDesktop desktop;
  // A window whose picture shows the ready screen, lying at the screen's corner.
  const WindowHandle other = desktop.openWindow("other", {0, 0, 800, 640});
  testing::paintPatch(desktop.window(other).picture, readyPatch1);
  testing::paintPatch(desktop.window(other).picture, readyPatch2);
  const std::atomic<WindowHandle> none{0};
  MouseTurn turn;
  // A press left out is no press.
  EXPECT_EQ(pressReadyIfShown(desktop, none, turn), (ReadyPress{false, GameReach::covered}));
  // The screen point would be the other program's.
  EXPECT_EQ(desktop.events(), std::vector<SimEvent>{});
}

}  // namespace
}  // namespace pairlink
