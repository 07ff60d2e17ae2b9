/*
 * Turns a story of faults and the rule it broke into a report a person can work from.
 * failureReport ties the pieces together: it plays the story again with the trace on, has shrink
 * cut it down by replaying smaller versions, and prints the result as text and as C++. This rests
 * on the same story playing the same way every time.
 */
#include "chaos_story.h"

#include <algorithm>
#include <sstream>

namespace pairlink::chaos {

namespace {

// Indexed by the enum's value, so the names must stand in the order of FaultKind. A kind added
// without a name here leaves a null pointer at the end of the table.
std::string kindCode(FaultKind kind) {
  constexpr const char* kCodes[kFaultKinds] = {
      "coverGame",         "coverBoard",      "coverCellEdges",
      "coverReshuffle",    "coverReady",      "coverPanel",
      "userClickGame",     "userHoldGame",    "userClickElsewhere",
      "userHoldElsewhere", "userPressInGap",  "dragGame",
      "minimizeGame",      "gameRestart",     "gameRestartSameId",
      "captureFails",      "captureBlank",    "captureOneColour",
      "wineCaptures",      "hotkeyTaken",     "userF4",
      "userAutoRun",       "untickKeepAlive", "tickStopWhenCleared",
      "typeSpeed"};
  return kCodes[static_cast<std::size_t>(kind)];
}

std::int64_t msOf(SimTime time) { return time / simMs(1); }

// What a break says, without where: its rule and the words of its detail up to
// the first cell or number.
std::string kindOfBreak(const Violation& violation) {
  std::string words = violation.invariant + ": ";
  for (const char c : violation.detail) {
    if (c == '(') break;
    // Digits go and the rest stays: "pressed 12 times at (3, 4)" becomes "pressed  times at ", so
    // breaks that differ only in count or cell compare equal.
    if (c < '0' || c > '9') words += c;
  }
  return words;
}

bool breaksTheSameRule(const Story& story, const Violation& violation, const PlayOptions& options) {
  const RunResult run = play(story, options);
  return run.violation && kindOfBreak(*run.violation) == kindOfBreak(violation);
}

}  // namespace

std::string storyText(const Story& story) {
  const WorldSetup& s = story.setup;
  std::ostringstream text;
  text << "seed " << s.seed << ": " << (s.mode == Mode::unattended ? "unattended" : "attended")
       << ", " << s.speedMs << " ms a pair, " << s.tiles << " tiles a board"
       << (s.stallingBoards ? ", every fifth board stalls" : "") << ", " << msOf(s.length)
       << " ms\n";
  for (const Fault& fault : story.faults) {
    text << "  at " << Trace::timeText(fault.at) << " for " << msOf(fault.lasts)
         << " ms: " << nameOf(fault.kind) << " (" << fault.draw[0] << ", " << fault.draw[1] << ", "
         << fault.draw[2] << ")\n";
  }
  return text.str();
}

// The braces follow the member order of Story, WorldSetup and Fault, so a change of order there
// must be made here too. Times are written in whole milliseconds.
std::string storyCode(const Story& story) {
  const WorldSetup& s = story.setup;
  std::ostringstream code;
  code << "{{" << s.seed << "u, Mode::" << (s.mode == Mode::unattended ? "unattended" : "attended")
       << ", " << s.speedMs << ", " << s.tiles << ", " << (s.stallingBoards ? "true" : "false")
       << ", simMs(" << msOf(s.length) << ")},\n {\n";
  for (const Fault& fault : story.faults) {
    code << "  {FaultKind::" << kindCode(fault.kind) << ", simMs(" << msOf(fault.at) << "), simMs("
         << msOf(fault.lasts) << "), {" << fault.draw[0] << "u, " << fault.draw[1] << "u, "
         << fault.draw[2] << "u}},\n";
  }
  code << " }}";
  return code.str();
}

std::string failureText(const Story& story, const Violation& violation,
                        const std::vector<std::string>& trace) {
  std::ostringstream text;
  text << "seed " << story.setup.seed << " broke '" << violation.invariant << "' at "
       << Trace::timeText(violation.at) << ": " << violation.detail << "\n";
  if (!trace.empty()) text << "the last things that happened:\n";
  for (const std::string& line : trace) text << "  " << line << "\n";
  return text.str();
}

Story shrink(const Story& story, const Violation& violation, int maxRuns,
             const PlayOptions& options) {
  // A break at 100 s in a story of 300 s gives a length of 102 s.
  Story best = story;
  // Nothing after the rule broke played a part.
  best.setup.length = std::min(story.setup.length, violation.at + simMs(2000));
  std::erase_if(best.faults, [&](const Fault& fault) { return fault.at > violation.at; });
  // A fault clipped to the whole length still reaches the story's end, whenever it begins.
  for (Fault& fault : best.faults) fault.lasts = std::min(fault.lasts, best.setup.length);
  int runs = 0;
  const auto tryCut = [&](Story cut) {
    // Once the runs are used up every cut is refused, so the loops below run out without playing
    // anything.
    if (runs >= maxRuns) return false;
    ++runs;
    if (!breaksTheSameRule(cut, violation, options)) return false;
    best = std::move(cut);
    return true;
  };
  // Whole stretches first: everything before a moment left out.
  for (const SimTime window : {simMs(60000), simMs(20000), simMs(5000)}) {
    // Each window starts from the best story so far, so a refused one does not stop the narrower
    // ones. For a break at 100 s they leave out the faults before 40 s, 80 s and 95 s.
    Story cut = best;
    std::erase_if(cut.faults, [&](const Fault& fault) {
      // World::begin applies wineCaptures to the whole run, so its start time does not show
      // whether it mattered.
      return fault.kind != FaultKind::wineCaptures && fault.at + window < violation.at;
    });
    // A window that leaves nothing out would spend a run on the same story.
    if (cut.faults.size() < best.faults.size()) tryCut(std::move(cut));
  }
  // Then chunks of the faults left, halving their size down to single ones.
  for (std::size_t chunk = std::max<std::size_t>(1, best.faults.size() / 2); chunk >= 1;
       chunk /= 2) {
    for (std::size_t from = 0; from < best.faults.size();) {
      Story cut = best;
      const auto first = cut.faults.begin() + static_cast<std::ptrdiff_t>(from);
      cut.faults.erase(
          first, first + static_cast<std::ptrdiff_t>(std::min(chunk, cut.faults.size() - from)));
      // After a kept cut the following faults have moved down to `from`, so it advances only when
      // the cut was refused.
      if (!tryCut(std::move(cut))) from += chunk;
    }
    if (chunk == 1) break;
  }
  return best;
}

std::string failureReport(const Story& story, const RunResult& run, int maxShrinkRuns,
                          const PlayOptions& options) {
  if (!run.violation) return {};
  PlayOptions telling = options;
  telling.keepTrace = true;
  // The caller's run may have kept no trace; this replay is there to supply one.
  const RunResult told = play(story, telling);
  std::ostringstream report;
  report << failureText(story, *run.violation, told.trace);
  const Story shrunk = shrink(story, *run.violation, maxShrinkRuns, options);
  const RunResult shortRun = play(shrunk, telling);
  report << "\nshrunk to " << shrunk.faults.size() << " of " << story.faults.size() << " faults:\n"
         << storyText(shrunk);
  if (shortRun.violation) report << failureText(shrunk, *shortRun.violation, shortRun.trace);
  report << "as code:\n" << storyCode(shrunk) << "\n";
  return report.str();
}

}  // namespace pairlink::chaos
