#pragma once

#include <cstddef>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/sim_clock.h"

namespace pairlink::chaos {

// The parts written one after the other, as a stream writes them.
template <typename... Parts>
std::string textOf(const Parts&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  return text.str();
}

// The last things that happened in a run, kept only when asked for: a run
// keeps none, and a failing one is played again from its seed to tell them.
class Trace {
 public:
  static constexpr std::size_t kLinesKept = 80;

  explicit Trace(bool on) : on_(on) {}
  bool on() const { return on_; }

  // Adds a line built from the parts, when the trace is on.
  template <typename... Parts>
  void add(SimTime at, const Parts&... parts) {
    if (!on_ || closed_) return;
    std::ostringstream line;
    line << timeText(at) << "  ";
    (line << ... << parts);
    lines_.push_back(line.str());
    if (lines_.size() > kLinesKept) lines_.pop_front();
  }
  std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }
  // Keeps no more lines: what came after a broken rule tells nothing of it.
  void close() { closed_ = true; }

  // "12.345 s".
  static std::string timeText(SimTime at);
  // A text of the tool's, which is GBK, as a terminal shows it.
  static std::string utf8Of(std::string_view gbk);

 private:
  bool on_;
  bool closed_ = false;
  std::deque<std::string> lines_;
};

}  // namespace pairlink::chaos
