// Unattended play for many rounds in a row: every round is cleared, the
// stalled ones after a reshuffle, and the tool holds no more handles, GDI or
// USER objects or threads after the last round than after the second, and
// hardly more memory. Prints what the play costs in processor time.
#include <cstdio>

#include "figures.h"
#include "microsecond_clock.h"
#include "process_sample.h"
#include "scenario.h"

namespace pairlink::e2e {
namespace {

using testing::waitUntil;

constexpr int kRounds = 12;
// The rounds play these boards in turn: three of three pairs each, then one
// that stalls until the game reshuffles it.
constexpr int kBoardsInTurn = 4;
constexpr std::size_t kPairsPerPlainRound = 3;
constexpr std::size_t kPairsPerStallingRound = 5;

// Wine may hold a handle or run a helper thread of its own in the tool's
// process at one sample and not at the other; the counts came out equal in
// every run so far, so the allowance stays this small. GDI and USER objects
// must match exactly (Wine cannot tell them: both samples then say so).
constexpr DWORD kHandleSlack = 2;
constexpr DWORD kThreadSlack = 1;
constexpr std::uint64_t kPrivateGrowthLimit = 1024 * 1024;

// A span of the play: how much processor time the tool used in it, and how
// much it would have used with a processor to itself, when known.
struct Spent {
  double cpuSeconds = 0;
  std::optional<double> runnableSeconds = 0.0;
  double seconds = 0;
};

// A stretch of time in microseconds of outside::microsecondsNow().
struct Span {
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  bool holds(std::uint64_t t) const { return t >= from && t < to; }
};

bool inAny(const std::vector<Span>& spans, std::uint64_t t) {
  for (const Span& span : spans) {
    if (span.holds(t)) return true;
  }
  return false;
}

// The reshuffle's waits: from "等待重组" to the F4 after the reshuffle, which
// shows "3" and then stops clicking. The title that follows "等待重组" at once
// starts one too: a look at the title may find that one alone.
std::vector<Span> reshuffleWaits(const std::vector<TitleChange>& titles) {
  std::vector<Span> spans;
  for (const TitleChange& change : titles) {
    const bool waiting = !spans.empty() && spans.back().to == UINT64_MAX;
    if (!waiting && (change.title == texts::kTitleAwaitingReshuffle ||
                     change.title == texts::kTitleReshuffleWait)) {
      spans.push_back({change.microseconds, UINT64_MAX});
    } else if (waiting &&
               (change.title == texts::kTitleReshuffleClicked || change.title == kEnded)) {
      spans.back().to = change.microseconds;
    }
  }
  return spans;
}

std::string perSecondText(const Spent& spent) {
  if (spent.seconds <= 0) return "no time spent so";
  char text[200];
  std::snprintf(text, sizeof text, "%.4f s of CPU per second over %.1f s",
                spent.cpuSeconds / spent.seconds, spent.seconds);
  std::string line = text;
  if (spent.runnableSeconds) {
    std::snprintf(text, sizeof text, " (%.4f with the waits for a busy processor)",
                  *spent.runnableSeconds / spent.seconds);
    line += text;
  }
  return line;
}

class Soak : public Scenario {};

TEST_F(Soak, TwelveRoundsUnattendedLeaveNothingBehind) {
  const std::string plain = boardFile("aabbcc");
  const std::string stalling = boardFile(kStallingBoard);
  start({"--board", plain, "--board", plain, "--board", plain, "--board", stalling, "--seed", "1",
         "--pause", "1000"});
  panel->setChecked(Control::keepAliveCheck, true);
  panel->setChecked(Control::stopWhenClearedCheck, false);
  panel->typeMilliseconds("100");
  DWORD toolId = 0;
  GetWindowThreadProcessId(panel->window(), &toolId);
  const SampledProcess tool(toolId, "pairlink.exe");
  ASSERT_TRUE(tool.isOpen()) << "cannot open pairlink.exe for sampling, error " << GetLastError();

  const std::size_t mark = logMark();
  panel->click(Control::autoRunButton);
  ASSERT_TRUE(waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStop; }, 3000));

  // Every 50 ms: a sample of the tool, and when the game's rounds began and
  // ended as the driver saw them in the log.
  std::vector<ProcessSample> samples;
  std::vector<Span> rounds;
  // The walks of the tool's memory, region by region. Under Wine each
  // question about another process's memory is answered by that process
  // itself, on one of its threads: a walk costs the tool milliseconds of
  // processor time that are the driver's doing, and count for no figure.
  std::vector<Span> walks;
  std::optional<ProcessSample> afterSecond;
  std::optional<ProcessSample> afterLast;
  std::optional<std::string> secondByPart;
  std::optional<std::string> lastByPart;
  std::size_t seen = mark;
  int over = 0;
  const std::uint64_t limit = outside::microsecondsNow() + 170'000'000;
  while (!afterLast && outside::microsecondsNow() < limit) {
    samples.push_back(tool.sample());
    const std::vector<std::string> lines = sim->log().lines();
    for (; seen < lines.size(); ++seen) {
      if (lines[seen] == "screen round") {
        rounds.push_back({samples.back().microseconds, UINT64_MAX});
      } else if (lines[seen] == "screen over" && !rounds.empty()) {
        rounds.back().to = samples.back().microseconds;
        ++over;
        if (over != 2 && over != kRounds) continue;
        // Sampled once the supervisor has seen the round end and stopped
        // clicking, which it shows before the next ready screen comes.
        waitForTitle(kNoRound, 3000);
        (over == 2 ? afterSecond : afterLast) = tool.sample();
        samples.push_back(*(over == 2 ? afterSecond : afterLast));
        (over == 2 ? secondByPart : lastByPart) = tool.privateBytesByPart();
        samples.push_back(tool.sample());
        walks.push_back({samples[samples.size() - 2].microseconds, samples.back().microseconds});
      }
    }
    Sleep(50);
  }
  panel->click(Control::autoRunButton);
  ASSERT_EQ(over, kRounds) << "rounds cleared; title '" << panel->title() << "'";
  ASSERT_TRUE(afterSecond && afterLast);

  const Play play = playSince(mark);
  EXPECT_EQ(play.removals.size(),
            kRounds / kBoardsInTurn *
                ((kBoardsInTurn - 1) * kPairsPerPlainRound + kPairsPerStallingRound));
  EXPECT_GE(play.reshuffles, kRounds / kBoardsInTurn);

  EXPECT_LE(afterLast->handles, afterSecond->handles + kHandleSlack)
      << "after round 2: " << describe(*afterSecond) << "; at the end: " << describe(*afterLast);
  EXPECT_EQ(afterLast->gdiObjects, afterSecond->gdiObjects);
  EXPECT_EQ(afterLast->userObjects, afterSecond->userObjects);
  EXPECT_LE(afterLast->threads, afterSecond->threads + kThreadSlack);
  EXPECT_LT(afterLast->privateBytes, afterSecond->privateBytes + kPrivateGrowthLimit);

  // Each span between two samples counts for what went on at its middle.
  const std::vector<Span> waits = reshuffleWaits(titles->changes());
  Spent probing, waiting, between;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const ProcessSample& a = samples[i - 1];
    const ProcessSample& b = samples[i];
    const std::optional<double> perSecond = cpuPerSecond(a, b);
    ASSERT_TRUE(perSecond) << "the tool's CPU time is not known";
    const double seconds = static_cast<double>(b.microseconds - a.microseconds) / 1e6;
    const std::uint64_t middle = a.microseconds + (b.microseconds - a.microseconds) / 2;
    if (inAny(walks, middle)) continue;
    Spent& into = inAny(waits, middle) ? waiting : inAny(rounds, middle) ? probing : between;
    into.cpuSeconds += *perSecond * seconds;
    into.seconds += seconds;
    const std::optional<double> runnable = runnablePerSecond(a, b);
    into.runnableSeconds = runnable && into.runnableSeconds
                               ? *into.runnableSeconds + *runnable * seconds
                               : std::optional<double>();
  }
  reportFigure("soak: CPU during rounds, probing back to back", perSecondText(probing));
  reportFigure("soak: CPU during the reshuffle's waits", perSecondText(waiting));
  reportFigure("soak: CPU between rounds", perSecondText(between));
  reportFigure("soak: after round 2", describe(*afterSecond));
  reportFigure("soak: after round " + std::to_string(kRounds), describe(*afterLast));
  if (secondByPart) reportFigure("soak: private bytes after round 2 by part", *secondByPart);
  if (lastByPart) {
    reportFigure("soak: private bytes after round " + std::to_string(kRounds) + " by part",
                 *lastByPart);
  }
  reportFigure("soak: rounds, reshuffles", std::to_string(over) + " rounds cleared, " +
                                               std::to_string(play.reshuffles) + " reshuffles");
}

}  // namespace
}  // namespace pairlink::e2e
