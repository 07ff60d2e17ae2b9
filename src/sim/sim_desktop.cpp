/*
 * Holds the simulated desktop's windows, processes, files and claimed names, and answers the
 * tool's queries from them. The window list carries most of the state: its order decides both
 * which window a search finds first and, within each kind, which lies on top. A closed window
 * stays in the list marked as not alive, and the queries treat it as gone. The point and overlap
 * queries build on the stacking order derived from that list.
 */
#include "sim/sim_desktop.h"

#include <algorithm>

#include "platform/fatal_error.h"

namespace pairlink {

// The handle comes from the list's length: 0x10010 for the first window, 0x10014 for the second.
// It stays unique because closed windows are never taken out of the list.
WindowHandle SimDesktop::openWindow(std::string title, Rect rect, Point clientOffset) {
  // Handles look like the system's: small multiples of 4, never 0.
  const WindowHandle handle = 0x10010 + 4 * windows_.size();
  Window window;
  window.handle = handle;
  window.title = std::move(title);
  window.rect = rect;
  window.clientOffset = clientOffset;
  // With the offset {4, 23}, a window of 200 by 100 gets a client area of 192 by 73: 4 off each
  // side, 23 off the top and 4 off the bottom.
  window.clientSize = {rect.right - rect.left - 2 * clientOffset.x,
                       rect.bottom - rect.top - clientOffset.y - clientOffset.x};
  window.picture = SimPicture(rect.right - rect.left, rect.bottom - rect.top);
  windows_.push_back(std::move(window));
  return handle;
}

void SimDesktop::closeWindow(WindowHandle handle) { window(handle).alive = false; }

// Finds closed windows too, and ends the program for an unknown handle. The reference points into
// the list, so it must not be kept across opening or raising a window.
SimDesktop::Window& SimDesktop::window(WindowHandle handle) {
  for (Window& w : windows_) {
    if (w.handle == handle) return w;
  }
  fatalError("the simulated desktop has no window " + std::to_string(handle));
}

// Finds only windows still open; the pointer is good until a window is opened or raised.
SimDesktop::Window* SimDesktop::find(WindowHandle handle) {
  for (Window& w : windows_) {
    if (w.handle == handle && w.alive) return &w;
  }
  return nullptr;
}

WindowHandle SimDesktop::findWindowByTitle(std::string_view title) {
  for (const Window& w : windows_) {
    if (w.alive && w.title == title) return w.handle;
  }
  return 0;
}

bool SimDesktop::isWindow(WindowHandle handle) { return find(handle) != nullptr; }

Rect SimDesktop::shownRect(const Window& window) {
  return window.minimized ? kMinimizedRect : window.rect;
}

// Two passes over the list, ordinary windows first and topmost ones second, give an order from
// lowest to highest. Closed and minimized windows are left out.
std::vector<const SimDesktop::Window*> SimDesktop::zOrder() const {
  std::vector<const Window*> order;
  for (const bool topmost : {false, true}) {
    for (const Window& w : windows_) {
      if (w.alive && !w.minimized && w.topmost == topmost) order.push_back(&w);
    }
  }
  return order;
}

std::optional<Rect> SimDesktop::windowRect(WindowHandle handle) {
  const Window* w = find(handle);
  if (!w) return std::nullopt;
  return shownRect(*w);
}

// The point is changed only on success. For a window whose left edge is at 100 with a client
// offset of 4, client x 10 becomes 114; a minimized window counts from -32000 instead.
bool SimDesktop::clientToScreen(WindowHandle handle, Point& point) {
  const Window* w = find(handle);
  if (!w) return false;
  point.x += shownRect(*w).left + w->clientOffset.x;
  point.y += shownRect(*w).top + w->clientOffset.y;
  return true;
}

std::optional<Rect> SimDesktop::clientRect(WindowHandle handle) {
  const Window* w = find(handle);
  if (!w) return std::nullopt;
  return Rect{0, 0, w->clientSize.width, w->clientSize.height};
}

bool SimDesktop::isMinimized(WindowHandle handle) {
  const Window* w = find(handle);
  return w && w->minimized;
}

std::uint32_t SimDesktop::windowProcessId(WindowHandle handle) {
  const Window* w = find(handle);
  return w ? w->processId : 0;
}

const SimDesktop::Window* SimDesktop::windowAt(Point screen) const {
  const std::vector<const Window*> order = zOrder();
  // Walks from the top down, so the first hit is the window that covers the others. Right and
  // bottom edges lie outside a window, so a point on the shared edge of two neighbours belongs to
  // one only.
  for (auto w = order.rbegin(); w != order.rend(); ++w) {
    const Rect& r = (*w)->rect;
    if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom) {
      return *w;
    }
  }
  return nullptr;
}

std::uint32_t SimDesktop::processIdAtPoint(Point screen) {
  const Window* w = windowAt(screen);
  return w ? w->processId : 0;
}

void SimDesktop::raiseWindow(WindowHandle handle) {
  const auto w = std::ranges::find(windows_, handle, &Window::handle);
  if (w == windows_.end())
    fatalError("the simulated desktop has no window " + std::to_string(handle));
  // Moves the window to the end of the list and keeps the order of the rest. The windows change
  // places in storage, so a pointer taken earlier may now show another window.
  std::rotate(w, w + 1, windows_.end());
}

bool SimDesktop::isOnMonitor(Point screen) {
  return std::ranges::any_of(SimDesktop::monitorRects(), [&](const Rect& monitor) {
    return screen.x >= monitor.left && screen.x < monitor.right && screen.y >= monitor.top &&
           screen.y < monitor.bottom;
  });
}

std::optional<std::vector<Rect>> SimDesktop::windowsAbove(WindowHandle handle) {
  const Window* below = find(handle);
  if (!below) return std::nullopt;
  const std::vector<const Window*> order = zOrder();
  const auto at = std::ranges::find(order, below);
  std::vector<Rect> above;
  // A minimized window is open but not in the stacking order, so it gets an empty list, while an
  // unknown or closed one gets no list at all.
  if (at == order.end()) return above;
  for (auto w = at + 1; w != order.end(); ++w) above.push_back((*w)->rect);
  return above;
}

std::vector<Rect> SimDesktop::monitorRects() {
  return monitors_.value_or(std::vector<Rect>{{0, 0, screenWidth_, screenHeight_}});
}

void SimDesktop::trimWorkingSet(std::int32_t processId) { trims_.push_back({processId}); }

// The count of starts never goes down, so an id that is started again after it ended gets a later
// start time: 10,000,000 for the first start, 20,000,000 for the second.
void SimDesktop::startProcess(std::uint32_t processId, std::string exeName) {
  processes_.push_back({processId, std::move(exeName)});
  // A second apart, in the system's units of 100 ns.
  startTimes_[processId] = ++processesStarted_ * 10'000'000;
}

void SimDesktop::endProcess(std::uint32_t processId) {
  std::erase_if(processes_, [&](const ProcessEntry& p) { return p.processId == processId; });
  startTimes_.erase(processId);
}

// Nothing comes back both for a process that is not running and for one whose start time was set
// to be unknown.
std::optional<std::uint64_t> SimDesktop::processStartTime(std::uint32_t processId) {
  const auto known = startTimes_.find(processId);
  return known == startTimes_.end() ? std::nullopt : known->second;
}

std::optional<std::vector<ProcessEntry>> SimDesktop::processSnapshot() {
  ++processSnapshots_;
  if (processSnapshotFails_) return std::nullopt;
  return processes_;
}

// Erasing first keeps a folder listed at most once. The name must end with its backslash, since
// that is how canChange cuts it from a path.
void SimDesktop::setFolderWritable(std::string folder, bool writable) {
  std::erase(unwritableFolders_, folder);
  if (!writable) unwritableFolders_.push_back(std::move(folder));
}

bool SimDesktop::canChange(std::string_view path) const {
  const std::size_t slash = path.rfind('\\');
  const std::string folder(slash == std::string_view::npos ? std::string_view{}
                                                           : path.substr(0, slash + 1));
  return std::ranges::find(unwritableFolders_, folder) == unwritableFolders_.end() &&
         std::ranges::find(heldFiles_, path) == heldFiles_.end();
}

bool SimDesktop::writeFile(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  // A refused write leaves any earlier file at this path as it was. A file of exactly the limit
  // still fits.
  if (!canChange(path) || (fileSizeLimit_ && bytes.size() > *fileSizeLimit_)) return false;
  files_[std::string(path)] = bytes;
  return true;
}

bool SimDesktop::deleteFile(std::string_view path) {
  const auto file = files_.find(std::string(path));
  // A missing file counts as deleted, even in a folder that cannot be written, so this test comes
  // before the permission check.
  if (file == files_.end()) return true;
  if (!canChange(path)) return false;
  files_.erase(file);
  return true;
}

bool SimDesktop::startSystemProgram(std::string_view exeName, std::string_view commandLine) {
  startedPrograms_.push_back({std::string(exeName), std::string(commandLine)});
  return true;
}

std::optional<bool> SimDesktop::isProcessElevated(std::int32_t processId) {
  const auto known = elevation_.find(processId);
  return known == elevation_.end() ? std::optional<bool>(false) : known->second;
}

// True means newly claimed and false means already held, be it by another process or by an earlier
// claim made here; nothing means that the system refused to tell.
std::optional<bool> SimDesktop::claimName(std::string_view name) {
  if (nameClaimsRefused_) return std::nullopt;
  if (std::ranges::find(namesElsewhere_, name) != namesElsewhere_.end() ||
      std::ranges::find(claimedNames_, name) != claimedNames_.end()) {
    return false;
  }
  claimedNames_.emplace_back(name);
  return true;
}

WindowHandle SimDesktop::findWindowByClass(std::string_view className) {
  for (const Window& w : windows_) {
    if (w.alive && w.className == className) return w.handle;
  }
  return 0;
}

void SimDesktop::restoreWindow(WindowHandle handle) {
  if (Window* w = find(handle)) w->minimized = false;
}

// Records only which window is in front; the stacking order stays as it is, and raiseWindow
// changes that without touching this.
void SimDesktop::bringToFront(WindowHandle handle) {
  if (find(handle)) foreground_ = handle;
}

}  // namespace pairlink
