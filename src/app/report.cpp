/*
 * Gathers into bilingual text lines what decides whether clicks reach the game and whether its
 * board can be read, and keeps the picture the board was read from. The capture comes before the
 * window and board sections, because it also finds the game window they describe. Where the tiles'
 * click points land is counted in the window section and carried on to the notes that go beside
 * the picture. A query that fails becomes an "unknown" or "not found" line, so the rest of the
 * report is still written.
 */
#include "app/report.h"

#include <atomic>
#include <map>
#include <string_view>

#include "app/board_reading.h"
#include "app/startup.h"
#include "board/classify.h"
#include "input/game_process.h"
#include "input/input.h"
#include "input/probes.h"
#include "solver/pair_step.h"
#include "texts.h"
#include "version.h"

namespace pairlink {

namespace {

// The board's corners: where a scaled or covered game shows first.
constexpr CellPos kCornerCells[] = {{1, 1}, {19, 1}, {1, 11}, {19, 11}};

// Collects lines in the order they are added, each holding the English key, the Chinese one and
// the value. take() moves the list out, so it comes last.
class Lines {
 public:
  void add(std::string_view key, std::string_view chinese, std::string_view value) {
    lines_.push_back(std::string(key) + " / " + std::string(chinese) + ": " + std::string(value));
  }
  void heading(std::string_view key, std::string_view chinese) {
    lines_.push_back(std::string(key) + " / " + std::string(chinese));
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

std::string yesNo(bool yes) { return yes ? "yes / 是" : "no / 否"; }

// An elevation query the system refused: a plain user may not read an
// elevated process's token.
std::string elevation(std::optional<bool> elevated) {
  return elevated ? yesNo(*elevated) : "unknown, refused / 未知（查询被拒绝）";
}

std::string pointText(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A rectangle of 50, 50, 320, 260 reads "50,50 - 320,260 (270 x 210)".
std::string rectText(const Rect& r) {
  return pointText({r.left, r.top}) + " - " + pointText({r.right, r.bottom}) + " (" +
         std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top) + ")";
}

std::string awarenessText(DpiAwareness awareness) {
  switch (awareness) {
    case DpiAwareness::unaware:
      return "unaware / 不感知";
    case DpiAwareness::system:
      return "system aware / 系统感知";
    case DpiAwareness::perMonitor:
      return "per-monitor aware / 按显示器感知";
    // Shares the final return with any value outside the enum. Without a default, a compiler that
    // checks switches can point out a new enumerator.
    case DpiAwareness::unknown:
      break;
  }
  return "unknown / 未知";
}

void addSystem(Desktop& desktop, Lines& lines) {
  lines.add("version", "版本", kVersion);
  const std::optional<WindowsVersion> windows = desktop.windowsVersion();
  lines.add("windows", "Windows 版本",
            windows ? std::to_string(windows->major) + "." + std::to_string(windows->minor) +
                          " build " + std::to_string(windows->build)
                    : "unknown / 未知");
  const Size screen = desktop.screenSize();
  lines.add("screen size", "屏幕大小",
            std::to_string(screen.width) + " x " + std::to_string(screen.height));
  // Adding 48, half of 96, rounds the percentage to the nearest whole: 110 dpi gives 11048 / 96 =
  // 115, where plain division would cut 114.58 to 114.
  const std::uint32_t dpi = desktop.systemDpi();
  // 96 dots per inch is 100 % scaling.
  lines.add("system dpi", "系统 DPI",
            std::to_string(dpi) + " (" + std::to_string((dpi * 100 + 48) / 96) + "%)");
  lines.add("dpi awareness", "本工具的 DPI 感知", awarenessText(desktop.dpiAwareness()));
}

// The two elevation lines are meant to be read together: an elevated game beside a tool that is
// not elevated explains clicks that never arrive.
void addProcesses(Desktop& desktop, Lines& lines) {
  const std::uint32_t gameProcess = findProcessByName(desktop, texts::kGameExecutableName);
  const std::string name(texts::kGameExecutableName);
  lines.add("game process", "游戏进程",
            gameProcess != 0 ? name + ", id " + std::to_string(gameProcess)
                             : name + " not running / 未运行");
  // An id of 0 means no such process was found, so there is nothing to ask about.
  if (gameProcess != 0) {
    lines.add("game elevated", "游戏以管理员身份运行",
              elevation(desktop.isProcessElevated(static_cast<std::int32_t>(gameProcess))));
  }
  lines.add("tool elevated", "本工具以管理员身份运行",
            elevation(desktop.isProcessElevated(kOwnProcess)));
}

// Where a click point lands, as the pair step's check before each click sees it.
enum class Landing { onGame, onOtherWindow, onNoWindow, offScreen };

// Checks from the outside in: a point on no monitor is not looked up at all, and `hit` then keeps
// the caller's value. Windows are compared by process, so another window of the game's own
// process, such as a dialog, still counts as on the game.
Landing landingAt(Desktop& desktop, Point at, std::uint32_t owner, std::uint32_t& hit) {
  if (!desktop.isOnMonitor(at)) return Landing::offScreen;
  hit = desktop.processIdAtPoint(at);
  if (hit == 0) return Landing::onNoWindow;
  return hit == owner ? Landing::onGame : Landing::onOtherWindow;
}

// `hit` is used only for onOtherWindow, the one case where the process has to be named.
std::string landingText(Landing landing, std::uint32_t hit) {
  switch (landing) {
    case Landing::onGame:
      return "on the game / 在游戏上";
    case Landing::onOtherWindow:
      return "on process " + std::to_string(hit) + " / 在进程 " + std::to_string(hit) + " 的窗口上";
    case Landing::onNoWindow:
      return "on no window / 不在任何窗口上";
    case Landing::offScreen:
      break;
  }
  return "off the screen / 在屏幕外";
}

// Where the click points of the board's tiles land: what the picture shows
// in their place.
struct Landings {
  // Both flags stay false when there is no window, no rectangle could be read or the window is
  // minimized.
  bool covered = false;
  bool offScreen = false;
};

// Every tile's click point, counted by where it lands: a window over the
// middle of the board covers no corner.
void addTileLandings(Desktop& desktop, const Rect& outer, std::uint32_t owner, Lines& lines,
                     Landings& landings) {
  std::int32_t onGame = 0;
  std::int32_t onNoWindow = 0;
  std::int32_t offScreen = 0;
  // Keyed by process id, so the processes are listed in ascending order however the points meet
  // them.
  std::map<std::uint32_t, std::int32_t> onProcess;
  // Cell indexes start at 1, so the upper bound is included. Each cell adds to exactly one
  // counter, and the numbers in the finished line total Board::kCellCount.
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    std::uint32_t hit = 0;
    switch (landingAt(desktop, clickPointOf(outer, Board::positionOf(index)), owner, hit)) {
      case Landing::onGame:
        ++onGame;
        break;
      case Landing::onOtherWindow:
        ++onProcess[hit];
        break;
      case Landing::onNoWindow:
        ++onNoWindow;
        break;
      case Landing::offScreen:
        ++offScreen;
        break;
    }
  }
  // The count on the game is given even when it is 0; the others appear only when something landed
  // there. Three points on process 12 add ", 3 on process 12" to the English half and the matching
  // words to the Chinese one.
  std::string english = std::to_string(onGame) + " on the game";
  std::string chinese = std::to_string(onGame) + " 个在游戏上";
  for (const auto& [process, count] : onProcess) {
    english += ", " + std::to_string(count) + " on process " + std::to_string(process);
    chinese += "，" + std::to_string(count) + " 个在进程 " + std::to_string(process) + " 的窗口上";
  }
  if (onNoWindow > 0) {
    english += ", " + std::to_string(onNoWindow) + " on no window";
    chinese += "，" + std::to_string(onNoWindow) + " 个不在任何窗口上";
  }
  if (offScreen > 0) {
    english += ", " + std::to_string(offScreen) + " off the screen";
    chinese += "，" + std::to_string(offScreen) + " 个在屏幕外";
  }
  lines.add("tile click points", "图块点击点", english + " / " + chinese);
  // Points on no window count as covered too, since there as well the picture does not show the
  // game.
  landings.covered = !onProcess.empty() || onNoWindow > 0;
  landings.offScreen = offScreen > 0;
}

// Where the game window is and where its click points land; `landings` says
// what the picture shows in the place of some tiles.
void addWindow(Desktop& desktop, WindowHandle window, Lines& lines, Landings& landings) {
  if (window == 0) {
    lines.add("game window", "游戏窗口", "not found / 未找到");
    return;
  }
  // Click points are judged against this process: a hit on any other one counts as another window.
  const std::uint32_t owner = desktop.windowProcessId(window);
  lines.add(
      "game window", "游戏窗口",
      "found, process id " + std::to_string(owner) + " / 已找到，进程 id " + std::to_string(owner));
  const std::optional<Rect> outer = desktop.windowRect(window);
  lines.add("window rectangle", "窗口矩形", outer ? rectText(*outer) : "unknown / 未知");
  const std::optional<Rect> client = desktop.clientRect(window);
  Point clientOrigin;
  // A client rectangle starts at 0,0, so its right and bottom are its width and height. With the
  // origin at 58,81 on the screen, a client area of 800 x 600 reads "58,81 - 858,681 (800 x 600)".
  if (client && desktop.clientToScreen(window, clientOrigin)) {
    lines.add("client rectangle", "客户区矩形",
              rectText({clientOrigin.x, clientOrigin.y, clientOrigin.x + client->right,
                        clientOrigin.y + client->bottom}));
  } else {
    lines.add("client rectangle", "客户区矩形", "unknown / 未知");
  }
  const bool minimized = desktop.isMinimized(window);
  lines.add("minimized", "最小化", yesNo(minimized));
  // Click points are worked out from the outer rectangle, so without it neither the corners nor
  // the tiles can be checked.
  if (!outer) return;
  // The corners get a line each, with their coordinates, to show on which side the game is covered
  // or cut off; the tile count that follows gives only totals.
  for (const CellPos cell : kCornerCells) {
    const Point at = clickPointOf(*outer, cell);
    std::uint32_t hit = 0;
    const Landing landing = landingAt(desktop, at, owner, hit);
    // Appended piece by piece: GCC 12 at -O3 warns wrongly about "(" + string.
    std::string cellText(1, '(');
    cellText.append(std::to_string(cell.column)).append(",");
    cellText.append(std::to_string(cell.row)).append(")");
    lines.add("click point " + cellText, "点击点 " + cellText,
              pointText(at) + " " + landingText(landing, hit));
  }
  addTileLandings(desktop, *outer, owner, lines, landings);
  // A minimized window's picture is its small caption: no tile is in it.
  if (minimized) landings = {};
}

void addHotkey(Desktop& desktop, Lines& lines) {
  HotkeyRegistrar hotkeys;
  // Registering is itself the test: an id other than 0 means F4 was free. It is given back at
  // once, so the report does not keep the key from anyone. A running panel that holds F4 makes
  // this read "taken" as well.
  const std::int32_t id = hotkeys.registerHotkey(desktop, 0, 0, kVirtualKeyF4);
  if (id != 0) desktop.unregisterHotkey(0, id);
  lines.add("F4 hotkey", "F4 热键", id != 0 ? "free / 可以注册" : "taken / 被占用");
}

std::string screenText(const Image& capture) {
  // Both patches must match, so one chance likeness does not name a screen. The ready screen is
  // tested first and wins if all four match.
  if (patchMatches(capture, readyPatch1) && patchMatches(capture, readyPatch2)) {
    return "ready screen / 准备画面";
  }
  if (patchMatches(capture, roundPatch1) && patchMatches(capture, roundPatch2)) {
    return "round in progress / 游戏进行中";
  }
  return "neither / 都不是";
}

// What the picture beside the text is; given only when it is there.
std::vector<std::string> pictureLines(const Image& capture, const Landings& landings) {
  // A list of its own, because these lines are kept apart from the main report and go with the
  // picture.
  Lines lines;
  lines.add("capture", "截图",
            std::to_string(capture.width()) + " x " + std::to_string(capture.height()));
  // The picture is what the screen shows there, whoever's window that is.
  if (landings.covered) {
    lines.add("capture covered", "截图被遮挡",
              "where a click point is not on the game, the picture shows what covered it / "
              "点击点不在游戏上的地方，截图里是挡住游戏的内容");
  }
  if (landings.offScreen) {
    lines.add("capture off the screen", "截图超出屏幕",
              "where the game lies off the screen, the picture does not show it / "
              "游戏在屏幕外的部分，截图里看不到");
  }
  return lines.take();
}

void addClassification(const Board& board, const Image& capture, Lines& lines) {
  // Only the empty case is told here; a capture with a picture gets its size line from
  // pictureLines. The lines below are written either way.
  if (capture.empty()) lines.add("capture", "截图", "empty / 空");
  lines.add("game screen", "游戏画面", screenText(capture));
  const std::map<TileType, std::int32_t> counts = tileCounts(board);
  // Starts from the full board and takes off every counted tile; what is left is reported as
  // empty. Counts of 4, 5 and 1 for kinds 3, 7 and 9 give three kinds, kCellCount - 10 empty cells
  // and the odd kinds "7, 9".
  std::int32_t empty = Board::kCellCount;
  for (const auto& [type, count] : counts) empty -= count;
  lines.add("tile kinds", "图块种类数", std::to_string(counts.size()));
  std::string odd;
  for (const auto& [type, count] : counts) {
    lines.add("kind " + std::to_string(type), "图块 " + std::to_string(type),
              std::to_string(count));
    if (count % 2 != 0) odd += (odd.empty() ? "" : ", ") + std::to_string(type);
  }
  // Tiles are dealt and removed in pairs: an odd count is a misread tile.
  lines.add("odd kinds", "单数的种类", odd.empty() ? "none / 无" : odd);
  lines.add("empty cells", "空格数", std::to_string(empty));
  lines.add("empty-cell reference", "空格参照",
            board.blankFingerprint().empty() ? "not found / 未找到" : "found / 已找到");
}

}  // namespace

// Works on a board and window handle of its own, not on the panel's shared state, so it needs no
// panel to be open.
Report makeReport(Desktop& desktop) {
  Report report;
  Lines lines;
  lines.heading("pairlink report", "pairlink 诊断报告");
  addSystem(desktop, lines);
  addProcesses(desktop, lines);

  Board board;
  std::atomic<WindowHandle> gameWindow{0};
  // The context works on these locals and on report.capture directly, so they must outlive it, and
  // the handle means something only after captureGameWindow has run.
  CaptureContext capture{desktop, board, report.capture, gameWindow};
  captureGameWindow(capture);
  const WindowHandle window = gameWindow.load();
  Landings landings;
  addWindow(desktop, window, lines, landings);
  // Checked with or without a game window, since whether F4 is free does not depend on the game.
  addHotkey(desktop, lines);
  if (window == 0) {
    // With no game window the capture is of the whole screen, which may show
    // anything of the user's: it is not kept.
    report.capture = Image{};
    lines.add("capture", "截图", "none, no game window / 无，未找到游戏窗口");
  } else {
    // Must come before addClassification, which reads the tiles and the empty-cell reference from
    // `board`.
    classifyBoard(capture);
    addClassification(board, report.capture, lines);
    // With an empty capture there is no picture to describe, and pictureLines stays empty.
    if (!report.capture.empty()) report.pictureLines = pictureLines(report.capture, landings);
  }
  report.lines = lines.take();
  return report;
}

}  // namespace pairlink
