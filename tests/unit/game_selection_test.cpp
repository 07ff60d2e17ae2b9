#include "solver/game_selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "board_fixture.h"

namespace pairlink {
namespace {

using State = GameSelection::State;
using Event = GameSelection::Event;
using testing::boardFromPicture;

const ClickedPair kPair{{1, 1}, {3, 1}};
const ClickedPair kOtherPair{{1, 2}, {4, 2}};
constexpr std::uint32_t kPresses = 7;

// The table, read as the ticks meet it: every state with every event.
TEST(GameSelection, MovesAsItsTableSays) {
  struct Row {
    State from;
    Event event;
    State to;
  };
  // clang-format off
  const Row rows[] = {
      // Nothing selected: only a first click changes that.
      {State::nothing, Event::firstClickMade, State::firstOfPair},
      {State::nothing, Event::hotkeyReadBoard, State::nothing},
      {State::nothing, Event::readShowsPairGone, State::nothing},
      // Half a pair clicked in this tick: the second click ends it, or shows
      // why the game may now have anything selected.
      {State::firstOfPair, Event::pairFinished, State::nothing},
      {State::firstOfPair, Event::secondClickHidden, State::firstOfPairToCheck},
      {State::firstOfPair, Event::secondClickUserMouse, State::firstOfPairToCheck},
      {State::firstOfPair, Event::secondClickOwnPress, State::unknown},
      {State::firstOfPair, Event::ownPressWentIn, State::unknown},
      // Half a pair to be finished by a later tick, then checked.
      {State::firstOfPairToCheck, Event::pairFinished, State::unknownPairClicked},
      {State::firstOfPairToCheck, Event::secondClickHidden, State::firstOfPairToCheck},
      {State::firstOfPairToCheck, Event::secondClickUserMouse, State::firstOfPairToCheck},
      {State::firstOfPairToCheck, Event::secondClickOwnPress, State::unknown},
      {State::firstOfPairToCheck, Event::ownPressWentIn, State::unknown},
      {State::firstOfPairToCheck, Event::hotkeyReadBoard, State::unknown},
      // Unsure: a pair clicked then awaits a reading that shows it gone.
      {State::unknown, Event::firstClickMade, State::firstInDoubt},
      {State::unknown, Event::readShowsPairGone, State::unknown},
      {State::unknown, Event::hotkeyReadBoard, State::unknown},
      {State::unknownPairClicked, Event::readShowsPairGone, State::nothing},
      {State::unknownPairClicked, Event::readShowsPairStill, State::firstOfPairToCheck},
      {State::unknownPairClicked, Event::firstClickMade, State::firstInDoubt},
      // A first click in doubt: a reading shows whether it took a selected
      // tile of its kind with it, before the second click goes.
      {State::firstInDoubt, Event::readShowsFirstGone, State::nothing},
      {State::firstInDoubt, Event::readShowsFirstStill, State::firstOfPairToCheck},
      {State::firstInDoubt, Event::readShowsPairChanged, State::unknown},
      {State::firstInDoubt, Event::hotkeyReadBoard, State::unknown},
      {State::firstInDoubt, Event::userMouseSeen, State::firstInDoubt},
      {State::unknownPairClicked, Event::hotkeyReadBoard, State::unknown},
      // A button the user holds: anything may be selected, except while a
      // pair's second click, and its check, are still to come.
      {State::nothing, Event::userMouseSeen, State::unknown},
      {State::unknownPairClicked, Event::userMouseSeen, State::unknown},
      {State::firstOfPairToCheck, Event::userMouseSeen, State::firstOfPairToCheck},
      {State::unknown, Event::userMouseSeen, State::unknown},
      // A ready or reshuffle press of the program's own selects nothing, but
      // undoes what a reading in doubt would show.
      {State::nothing, Event::ownPressWentIn, State::nothing},
      {State::firstInDoubt, Event::ownPressWentIn, State::unknown},
      {State::unknownPairClicked, Event::ownPressWentIn, State::unknown},
      {State::unknown, Event::ownPressWentIn, State::unknown},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message()
                 << "from " << static_cast<int>(row.from) << " on " << static_cast<int>(row.event));
    EXPECT_EQ(GameSelection::next(row.from, row.event), row.to);
  }
}

// What each event does to the pair remembered and the presses counted.
TEST(GameSelection, RemembersAPairOnlyWhileItIsHalfClickedOrAwaitsItsCheck) {
  struct Case {
    const char* name;
    GameSelection before;
    std::function<void(GameSelection&)> event;
    GameSelection after;
  };
  const Case cases[] = {
      {"a first click", GameSelection{},
       [](GameSelection& s) { s.firstClickMade(kPair, kPresses); },
       GameSelection::in(State::firstOfPair, kPair, kPresses)},
      {"a first click while unsure", GameSelection::in(State::unknownPairClicked, kOtherPair),
       [](GameSelection& s) { s.firstClickMade(kPair, kPresses); },
       GameSelection::in(State::firstInDoubt, kPair, kPresses)},
      {"a reading after a first click unsure, both tiles there",
       GameSelection::in(State::firstInDoubt, kPair, kPresses),
       [](GameSelection& s) { s.boardRead(boardFromPicture("A.A")); },
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses)},
      {"a reading after a first click unsure, its tile gone with a selected one",
       GameSelection::in(State::firstInDoubt, kPair, kPresses),
       [](GameSelection& s) { s.boardRead(boardFromPicture("..A")); },
       GameSelection::in(State::nothing, {}, kPresses)},
      {"a reading after a first click unsure, its second tile gone",
       GameSelection::in(State::firstInDoubt, kPair, kPresses),
       [](GameSelection& s) { s.boardRead(boardFromPicture("A")); },
       GameSelection::in(State::unknown, {}, kPresses)},
      {"a reading after a first click unsure that did not see its tile",
       GameSelection::in(State::firstInDoubt, kPair, kPresses),
       [](GameSelection& s) { s.boardRead(boardFromPicture("?.A")); },
       GameSelection::in(State::firstInDoubt, kPair, kPresses)},
      {"the second click hidden", GameSelection::in(State::firstOfPair, kPair, kPresses),
       [](GameSelection& s) { s.secondClickSkipped(Event::secondClickHidden); },
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses)},
      {"the pair finished", GameSelection::in(State::firstOfPair, kPair, kPresses),
       [](GameSelection& s) { s.pairFinished(); }, GameSelection::in(State::nothing, {}, kPresses)},
      {"the pair finished later", GameSelection::in(State::firstOfPairToCheck, kPair, kPresses),
       [](GameSelection& s) { s.pairFinished(); },
       GameSelection::in(State::unknownPairClicked, kPair, kPresses)},
      {"a press of ours in the gap", GameSelection::in(State::firstOfPair, kPair, kPresses),
       [](GameSelection& s) { s.pressesMadeNow(kPresses + 1); },
       GameSelection::in(State::unknown, {}, kPresses + 1)},
      // A ready or reshuffle press between pairs selects nothing.
      {"a press of ours between pairs", GameSelection::in(State::nothing, {}, kPresses),
       [](GameSelection& s) { s.pressesMadeNow(kPresses + 1); },
       GameSelection::in(State::nothing, {}, kPresses + 1)},
      {"a press of ours after a first click in doubt",
       GameSelection::in(State::firstInDoubt, kPair, kPresses),
       [](GameSelection& s) { s.pressesMadeNow(kPresses + 1); },
       GameSelection::in(State::unknown, {}, kPresses + 1)},
      {"no press of ours since", GameSelection::in(State::firstOfPair, kPair, kPresses),
       [](GameSelection& s) { s.pressesMadeNow(kPresses); },
       GameSelection::in(State::firstOfPair, kPair, kPresses)},
      // F4 does nothing in the game: its first tile is still selected.
      {"F4 with the pair half clicked, both tiles there",
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("A.A"), true); },
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses)},
      {"F4 with the pair half clicked, its first tile gone",
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("..A"), true); },
       GameSelection::in(State::unknown, {}, kPresses)},
      {"F4 with the pair half clicked, its tiles of two kinds now",
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("A.B"), true); },
       GameSelection::in(State::unknown, {}, kPresses)},
      {"F4 with the pair half clicked, of a new game window",
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("A.A"), false); },
       GameSelection::in(State::unknown, {}, kPresses)},
      // One that did not see the pair tells nothing of it.
      {"F4 with the pair half clicked, its second tile not seen",
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("A.?"), true); },
       GameSelection::in(State::firstOfPairToCheck, kPair, kPresses)},
      {"F4 with the pair clicked unsure not seen",
       GameSelection::in(State::unknownPairClicked, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("?.A"), true); },
       GameSelection::in(State::unknownPairClicked, kPair, kPresses)},
      // F4's reading after a pair clicked unsure is a reading like a tick's.
      {"F4 with the pair clicked unsure gone",
       GameSelection::in(State::unknownPairClicked, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture(""), true); },
       GameSelection::in(State::nothing, {}, kPresses)},
      {"F4 with the pair clicked unsure half gone",
       GameSelection::in(State::unknownPairClicked, kPair, kPresses),
       [](GameSelection& s) { s.hotkeyReadBoard(boardFromPicture("A"), true); },
       GameSelection::in(State::unknown, {}, kPresses)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSelection selection = c.before;
    c.event(selection);
    EXPECT_EQ(selection, c.after);
  }
}

// A reading shows the pair gone only where both its cells were seen empty.
TEST(GameSelection, AReadingEndsTheDoubtOnlyWhenItShowsBothTilesOfThePairGone) {
  struct Case {
    const char* name;
    const char* board;
    State after;
  };
  const Case cases[] = {
      {"both gone", ".....\nB..B", State::nothing},
      {"both gone, other cells not seen", ".?...\n?..B", State::nothing},
      {"the first still there", "A....\nB..B", State::unknownPairClicked},
      {"the second still there", "..A..\nB..B", State::unknownPairClicked},
      {"the first empty, the second not seen", "..?..\nB..B", State::unknownPairClicked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSelection selection = GameSelection::in(State::unknownPairClicked, kPair);
    selection.boardRead(boardFromPicture(c.board));
    EXPECT_EQ(selection.state(), c.after);
  }
  // Both still there: the last click on them left its own tile selected, so
  // the other alone finishes the pair, twice at most.
  GameSelection still = GameSelection::in(State::unknownPairClicked, kPair, kPresses);
  for (const ClickedPair turned : {ClickedPair{kPair.second, kPair.first}, kPair}) {
    still.boardRead(boardFromPicture("A.A..\nB..B"));
    EXPECT_EQ(still.state(), State::firstOfPairToCheck);
    EXPECT_EQ(still.pair(), turned);
    EXPECT_EQ(still.pressesKnown(), kPresses);
    still.pairFinished();
  }
  still.boardRead(boardFromPicture("A.A..\nB..B"));
  EXPECT_EQ(still.state(), State::unknownPairClicked);
  // Unsure with no pair clicked since, an empty board shows nothing.
  GameSelection selection = GameSelection::in(State::unknown);
  selection.boardRead(boardFromPicture(""));
  EXPECT_EQ(selection.state(), State::unknown);
}

}  // namespace
}  // namespace pairlink
