/*
 * Writes a logged simulator event as one line of text, its time first and then its action. The
 * stream operator formats the time and hands the action variant to a visitor, which picks the
 * overload for the kind held.
 */
#include "sim/sim_event.h"

#include <iomanip>
#include <ostream>

namespace pairlink {

namespace {

struct ActionPrinter {
  std::ostream& out;

  void operator()(const KeyboardInput& key) const {
    out << "key{vk " << key.virtualKey << ", scan " << key.scanCode << ", flags " << key.flags
        << ", time " << key.time << "}";
  }
  void operator()(const SimMouseEvent& mouse) const {
    // The base set by std::hex stays on the stream, so it goes back to decimal before the signed
    // offsets and whatever the caller prints next.
    out << "mouse{flags 0x" << std::hex << mouse.flags << std::dec << ", " << mouse.dx << ", "
        << mouse.dy << "}";
  }
  void operator()(const SimCursorMove& move) const {
    out << "cursor{" << move.to.x << ", " << move.to.y << "}";
  }
  void operator()(const SimFocus& focus) const { out << "focus{" << focus.window << "}"; }
  void operator()(const SimTimerStart& timer) const { out << "timer{due " << timer.dueTime << "}"; }
  void operator()(const SimSleep& sleep) const { out << "sleep{" << sleep.ms << " ms}"; }
  void operator()(const SimHotkeyPost& post) const {
    out << "hotkey post{owner " << post.owner << ", id " << post.id << ", modifiers "
        << post.modifiers << ", vk " << post.virtualKey << "}";
  }
  void operator()(const SimOwnHotkeyPost& post) const {
    out << "own hotkey post{owner " << post.owner << "}";
  }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const SimEvent& event) {
  // Time 120345 prints as 12.0345 ms: without the zero padding it would read 12.345. The fill
  // character also stays set, hence the reset to a space.
  out << "at " << event.time / simMs(1) << '.' << std::setw(4) << std::setfill('0')
      << event.time % simMs(1) << std::setfill(' ') << " ms ";
  std::visit(ActionPrinter{out}, event.action);
  return out;
}

}  // namespace pairlink
