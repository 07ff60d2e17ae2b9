#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "platform/desktop.h"
#include "random.h"

namespace pairlink::gamesim {

enum class Screen { Ready, Round, RoundOver };

struct GameEvent {
  enum class Kind { BoardDealt, ScreenShown, Selected, Unselected, Removed, Reshuffled };
  Kind kind = Kind::BoardDealt;
  Screen screen = Screen::Ready;  // ScreenShown
  CellPos first;                  // Selected, Removed
  CellPos second;                 // Removed

  static GameEvent dealt() { return make(Kind::BoardDealt, Screen::Ready, {}, {}); }
  static GameEvent shown(Screen screen) { return make(Kind::ScreenShown, screen, {}, {}); }
  static GameEvent selected(CellPos cell) { return make(Kind::Selected, Screen::Round, cell, {}); }
  static GameEvent unselected() { return make(Kind::Unselected, Screen::Round, {}, {}); }
  static GameEvent removed(CellPos a, CellPos b) {
    return make(Kind::Removed, Screen::Round, a, b);
  }
  static GameEvent reshuffled() { return make(Kind::Reshuffled, Screen::Round, {}, {}); }
  friend bool operator==(const GameEvent&, const GameEvent&) = default;

 private:
  static GameEvent make(Kind kind, Screen screen, CellPos first, CellPos second) {
    GameEvent event;
    event.kind = kind;
    event.screen = screen;
    event.first = first;
    event.second = second;
    return event;
  }
};

struct GameSetup {
  std::uint32_t seed = 1;
  // Played in turn, one a round, when given; otherwise each round deals a new board.
  std::vector<Board> fixedBoards;
  std::int32_t tiles = 144;
  std::int32_t kinds = 36;
  // Begin with the first round under way instead of its ready screen.
  bool startInRound = false;
};

// The game's rules, apart from any window: the ready screen waits for its
// button, a round is played by pressing tiles, and an empty board ends it.
class Game {
 public:
  explicit Game(const GameSetup& setup);

  Screen screen() const { return screen_; }
  const Board& board() const { return board_; }
  std::optional<CellPos> selection() const { return selection_; }

  // What happened at start: the first board and the first screen.
  std::vector<GameEvent> start();
  // A left button press at a point of the window's picture.
  std::vector<GameEvent> press(Point picturePoint);
  // After the round-over pause: a new board and its ready screen.
  std::vector<GameEvent> nextRound();

 private:
  void deal(std::vector<GameEvent>& events);
  void show(Screen screen, std::vector<GameEvent>& events);
  void enterRound(std::vector<GameEvent>& events);
  void pressTile(CellPos cell, std::vector<GameEvent>& events);
  void unselect(std::vector<GameEvent>& events);
  void reshuffle(std::vector<GameEvent>& events);

  GameSetup setup_;
  Random random_;
  Board board_;
  Screen screen_ = Screen::Ready;
  std::optional<CellPos> selection_;
  std::size_t roundsDealt_ = 0;
};

}  // namespace pairlink::gamesim
