/*
 * Holds one table with the name and the usual rate of each kind of fault, and answers from it what
 * a kind is called and how often it strikes. The table is indexed by the kind's number, so its
 * length and order are checked while compiling. The usual rates are copied straight from it, and
 * the soak rates are worked out from those, so a change in the table reaches both.
 */
#include "chaos_faults.h"

namespace pairlink::chaos {

namespace {

struct KindInfo {
  FaultKind kind;
  std::string_view name;
  // Per minute of a storm.
  double usualRate;
};

// clang-format off
constexpr KindInfo kKinds[] = {
    {FaultKind::coverGame,          "cover over the game",              3},
    {FaultKind::coverBoard,         "cover over cells",                 3},
    {FaultKind::coverCellEdges,     "cover over cells' edges",          2},
    {FaultKind::coverReshuffle,     "cover over the reshuffle point",   1.5},
    {FaultKind::coverReady,         "cover over the ready button",      1.5},
    {FaultKind::coverPanel,         "cover over the panel",             1},
    {FaultKind::userClickGame,      "user clicks on the game",          2},
    {FaultKind::userHoldGame,       "user holds a button on the game",  1.5},
    {FaultKind::userClickElsewhere, "user clicks elsewhere",            2},
    {FaultKind::userHoldElsewhere,  "user holds a button elsewhere",    1.5},
    {FaultKind::userPressInGap,     "user presses within a pair",       2},
    {FaultKind::dragGame,           "user drags the game",              1},
    {FaultKind::minimizeGame,       "game minimized",                   1},
    {FaultKind::gameRestart,        "game restarted",                   0.3},
    {FaultKind::gameRestartSameId,  "game restarted, same id",          0.2},
    {FaultKind::captureFails,       "captures fail",                    1},
    {FaultKind::captureBlank,       "captures blank",                   1},
    {FaultKind::captureOneColour,   "captures one colour",              1},
    {FaultKind::wineCaptures,       "captures show covers",             1},
    {FaultKind::hotkeyTaken,        "F4 taken elsewhere",               0.5},
    {FaultKind::userF4,             "user presses F4",                  2},
    {FaultKind::userAutoRun,        "user clicks the run button",       0.7},
    {FaultKind::untickKeepAlive,    "keep-alive unticked",              0.7},
    {FaultKind::tickStopWhenCleared,"stop-when-cleared ticked",         0.7},
    {FaultKind::typeSpeed,          "user types a speed",               0.7},
};
// clang-format on

static_assert(std::size(kKinds) == kFaultKinds);

// Compares each row's kind with its index. Two rows swapped would otherwise give each kind the
// other's name without any error.
constexpr bool inOrder() {
  for (std::size_t i = 0; i < kFaultKinds; ++i) {
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  }
  return true;
}
static_assert(inOrder(), "the table lists the kinds in their order");

}  // namespace

// There is no range check, so `kind` must be one of the listed kinds. The view points at a literal
// and stays valid for the whole run.
std::string_view nameOf(FaultKind kind) { return kKinds[static_cast<std::size_t>(kind)].name; }

FaultRates FaultRates::usual() {
  FaultRates rates;
  for (const KindInfo& info : kKinds) rates[info.kind] = info.usualRate;
  return rates;
}

// Restarts are rare in the usual rates, so they are doubled once more on top of the general
// doubling: 0.3 a minute becomes 1.2, and 0.2 with the same id becomes 0.8, while a cover over the
// game goes from 3 to 6.
FaultRates FaultRates::soak() {
  FaultRates rates = usual().times(2);
  rates[FaultKind::gameRestart] *= 2;
  rates[FaultKind::gameRestartSameId] *= 2;
  return rates;
}

}  // namespace pairlink::chaos
