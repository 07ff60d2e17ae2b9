#pragma once

#include <cstdint>
#include <optional>

#include "board/board.h"

namespace pairlink {

// Two cells the tool clicked as a pair, in the order clicked.
struct ClickedPair {
  CellPos first;
  CellPos second;
  friend bool operator==(const ClickedPair&, const ClickedPair&) = default;
};

// What the tool knows of the tile the game has selected, between ticks. A
// click on the selected tile unselects it, so a pair clicked while the game
// has another tile selected than the tool believes removes nothing, or the
// wrong pair. The click ticks tell it what happened; it tells them what to do
// next.
class GameSelection {
 public:
  enum class State {
    // Nothing: every pair clicked went out whole. The board is the game's.
    nothing,
    // The first tile of `pair()` was clicked in this tick and the second not
    // yet: the next click finishes the pair.
    firstOfPair,
    // As firstOfPair, but the second click waits for a later tick: the pair,
    // once finished, is checked by a reading of the board. While it waits a
    // click on the first tile would unselect it, so none goes there.
    firstOfPairToCheck,
    // Anything may be selected, and the board may differ from the game's:
    // the board is read afresh before each pair.
    unknown,
    // The first tile of `pair()` was clicked while anything may have been
    // selected, and the second not: a tile of the first's kind selected
    // would have gone with it. A reading shows which before the second
    // click.
    firstInDoubt,
    // As unknown, with `pair()` clicked since: a reading that shows both its
    // tiles gone shows that nothing is selected, and one that shows both
    // still there that its second tile is.
    unknownPairClicked,
  };

  enum class Event {
    firstClickMade,
    // The second click may not go out now, and why: the game does not show
    // there (a press on a window over it does not reach the game); the user
    // uses the mouse (a press that went into the game is the user's to
    // answer for: the first tile most likely stays selected, and the reading
    // after the second click checks it); a press of the program's own holds
    // it (and goes in, a ready or a reshuffle press that unselects).
    secondClickHidden,
    secondClickUserMouse,
    secondClickOwnPress,
    pairFinished,
    // A press of the program's own (the ready button, the reshuffle point)
    // went in since the selection last knew MouseTurn's count. It selects no
    // tile, but it deals the game a board the tool has not read: the board
    // is forgotten, and a pair half clicked or clicked in doubt tells
    // nothing any more.
    ownPressWentIn,
    // A reading of the board showed both tiles of the pair clicked since
    // gone. A cell that the reading did not see is not gone, and holds
    // nothing the tool knew of it before: every cell the board holds as a
    // tile or empty was read by this reading.
    readShowsPairGone,
    // A reading showed both tiles of the pair clicked since still there:
    // the last click on them left its own tile selected (the click before it
    // unselected the other, or met a selection the user left), so the other
    // tile alone finishes the pair, and `pair()` names the two the other way
    // round. Each such click either finishes the pair or leaves its own tile
    // selected for the next: a pair that two in a row did not finish is not
    // what the board says, and a third reading like it changes nothing.
    readShowsPairStill,
    // A reading after a first click in doubt showed its tile gone: it went
    // with a tile of its kind that was selected, and nothing is now.
    readShowsFirstGone,
    // A reading after a first click in doubt showed both tiles of the pair
    // still there: the second click goes, and a reading checks the pair.
    readShowsFirstStill,
    // A reading after a first click in doubt showed the pair neither whole
    // nor its first tile gone.
    readShowsPairChanged,
    // F4 read the whole board, and it showed the pair to check not both still
    // there, or it read another game window. (F4 does nothing in the game:
    // while both show, a pair that waits for its second click still does.)
    hotkeyReadBoard,
    // F4 or a click tick found the user holding a mouse button: a press that
    // may have gone into the game, selecting or unselecting any tile. (A pair
    // that waits for its second click is checked by a reading after it
    // anyway.)
    userMouseSeen,
  };

  struct Transition {
    State from;
    Event event;
    State to;
  };

  // Every move. An event not listed for a state leaves it as it is: the
  // ticks never tell it there (a first click with a pair half clicked, a
  // second click with none, F4 between the two clicks of a tick), or it
  // changes nothing (F4 while nothing is selected, a reading while no pair
  // awaits one).
  // clang-format off
  static constexpr Transition kTransitions[] = {
      {State::nothing,            Event::firstClickMade,       State::firstOfPair},
      {State::unknown,            Event::firstClickMade,       State::firstInDoubt},
      {State::unknownPairClicked, Event::firstClickMade,       State::firstInDoubt},

      {State::firstInDoubt,       Event::readShowsFirstGone,   State::nothing},
      {State::firstInDoubt,       Event::readShowsFirstStill,  State::firstOfPairToCheck},
      {State::firstInDoubt,       Event::readShowsPairChanged, State::unknown},
      {State::firstInDoubt,       Event::hotkeyReadBoard,      State::unknown},

      {State::firstOfPair,        Event::secondClickHidden,    State::firstOfPairToCheck},
      {State::firstOfPair,        Event::secondClickUserMouse, State::firstOfPairToCheck},
      {State::firstOfPair,        Event::secondClickOwnPress,  State::unknown},
      {State::firstOfPair,        Event::ownPressWentIn,       State::unknown},
      {State::firstOfPair,        Event::pairFinished,         State::nothing},

      {State::firstOfPairToCheck, Event::secondClickOwnPress,  State::unknown},
      {State::firstOfPairToCheck, Event::ownPressWentIn,       State::unknown},
      {State::firstOfPairToCheck, Event::pairFinished,         State::unknownPairClicked},
      {State::firstOfPairToCheck, Event::hotkeyReadBoard,      State::unknown},

      {State::unknownPairClicked, Event::readShowsPairGone,    State::nothing},
      {State::unknownPairClicked, Event::readShowsPairStill,   State::firstOfPairToCheck},
      {State::unknownPairClicked, Event::hotkeyReadBoard,      State::unknown},

      {State::nothing,            Event::userMouseSeen,        State::unknown},
      {State::unknownPairClicked, Event::userMouseSeen,        State::unknown},

      {State::firstInDoubt,       Event::ownPressWentIn,       State::unknown},
      {State::unknownPairClicked, Event::ownPressWentIn,       State::unknown},
  };
  // clang-format on

  // The state after `event` in `from`, by the table.
  static State next(State from, Event event);

  State state() const { return state_; }
  // The pair half clicked, or clicked since the selection became unknown.
  std::optional<ClickedPair> pair() const { return pair_; }
  // MouseTurn's count of presses as the selection last knew it: when the
  // first click of the pair remembered went out, or when a tick last looked.
  // A click that finds another count follows a press of the program's own.
  std::uint32_t pressesKnown() const { return pressesKnown_; }

  // What the click ticks ask.
  // The second click of a pair is due: nothing else is clicked before it.
  bool secondClickDue() const {
    return state_ == State::firstOfPair || state_ == State::firstOfPairToCheck;
  }
  // The board is read afresh before a pair is chosen.
  bool boardInDoubt() const {
    return state_ == State::unknown || state_ == State::unknownPairClicked ||
           state_ == State::firstInDoubt;
  }
  // The first click of a pair waits for a reading before its second.
  bool firstClickInDoubt() const { return state_ == State::firstInDoubt; }

  // What the click ticks and F4 tell it.
  void firstClickMade(const ClickedPair& pair, std::uint32_t pressesMade);
  void secondClickSkipped(Event why);
  void pairFinished() { apply(Event::pairFinished); }
  // MouseTurn's count of presses as a click tick or a click finds it: true
  // when it moved since the selection last knew it, for a press of the
  // program's own went in meanwhile.
  bool pressesMadeNow(std::uint32_t count);
  // A reading of the board, as the board holds it now.
  void boardRead(const Board& board);
  // F4's reading, as the board holds it now, and whether it is of the game
  // window the tool read before (another may be a new game's).
  void hotkeyReadBoard(const Board& board, bool sameWindow);
  void userMouseSeen() { apply(Event::userMouseSeen); }

  // A selection in a given state, for tests and benchmarks.
  static GameSelection in(State state, std::optional<ClickedPair> pair = {},
                          std::uint32_t pressesKnown = 0);

  friend bool operator==(const GameSelection&, const GameSelection&) = default;

 private:
  void apply(Event event);

  // A reading after a first click in doubt; one that did not see both
  // tiles of the pair tells nothing.
  void firstRead(const Board& board);
  // Whether both cells of the pair remembered hold tiles of one kind on the
  // board: still the pair it was, as far as a reading can tell.
  bool pairStillThere(const Board& board) const;

  State state_ = State::nothing;
  std::optional<ClickedPair> pair_;
  // How often readShowsPairStill named the pair the other way round.
  std::int32_t turns_ = 0;
  std::uint32_t pressesKnown_ = 0;
};

}  // namespace pairlink
