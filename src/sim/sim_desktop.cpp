#include "sim/sim_desktop.h"

#include <algorithm>

#include "platform/fatal_error.h"

namespace pairlink {

WindowHandle SimDesktop::openWindow(std::string title, Rect rect, Point clientOffset) {
  // Handles look like the system's: small multiples of 4, never 0.
  const WindowHandle handle = 0x10010 + 4 * windows_.size();
  windows_.push_back({handle,
                      std::move(title),
                      rect,
                      clientOffset,
                      true,
                      SimPicture(rect.right - rect.left, rect.bottom - rect.top),
                      {}});
  return handle;
}

void SimDesktop::closeWindow(WindowHandle handle) { window(handle).alive = false; }

SimDesktop::Window& SimDesktop::window(WindowHandle handle) {
  for (Window& w : windows_) {
    if (w.handle == handle) return w;
  }
  fatalError("the simulated desktop has no window " + std::to_string(handle));
}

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

std::optional<Rect> SimDesktop::windowRect(WindowHandle handle) {
  const Window* w = find(handle);
  if (!w) return std::nullopt;
  return w->rect;
}

bool SimDesktop::clientToScreen(WindowHandle handle, Point& point) {
  const Window* w = find(handle);
  if (!w) return false;
  point.x += w->rect.left + w->clientOffset.x;
  point.y += w->rect.top + w->clientOffset.y;
  return true;
}

void SimDesktop::trimWorkingSet(std::int32_t processId) { trims_.push_back({processId}); }

void SimDesktop::startProcess(std::uint32_t processId, std::string exeName) {
  processes_.push_back({processId, std::move(exeName)});
}

void SimDesktop::endProcess(std::uint32_t processId) {
  std::erase_if(processes_, [&](const ProcessEntry& p) { return p.processId == processId; });
}

std::vector<ProcessEntry> SimDesktop::processSnapshot() { return processes_; }

std::optional<bool> SimDesktop::isProcessElevated(std::int32_t processId) {
  const auto known = elevation_.find(processId);
  return known == elevation_.end() ? std::optional<bool>(false) : known->second;
}

}  // namespace pairlink
