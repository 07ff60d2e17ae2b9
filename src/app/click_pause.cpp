/*
 * Keeps one skip reason per source and turns them into status bar warnings. Callers on any thread
 * compare the source's atomic slot first and hand over to the window's thread only when it may
 * have to change. There set stores the reason and show works out the warnings again from all
 * sources together.
 */
#include "app/click_pause.h"

#include <algorithm>

#include "texts.h"

namespace pairlink {

namespace {

struct PauseText {
  GameReach reach;
  StatusWarning warning;
  std::string_view text;
};

// A reason without a row here, such as onGame, can be held but shows no warning.
constexpr PauseText kPauseTexts[] = {
    {GameReach::minimized, StatusWarning::gameMinimized, texts::kStatusGameMinimized},
    {GameReach::offScreen, StatusWarning::gameOffScreen, texts::kStatusGameOffScreen},
    {GameReach::covered, StatusWarning::gameCovered, texts::kStatusGameCovered},
    {GameReach::mouseInUse, StatusWarning::mouseButtonHeld, texts::kStatusMouseButtonHeld},
    {GameReach::pictureFailed, StatusWarning::pictureFailed, texts::kHintBlankCapture},
};

}  // namespace

void ClickPauses::report(PauseSource source, GameReach reach) {
  // A reason that stands already, or none held and none to hold: the bar
  // stays as it is.
  if (reasons_.at(static_cast<std::size_t>(source)) == reach) return;
  panel_.runOnWindowThread([&] { set(source, reach); });
}

void ClickPauses::recheck(PauseSource source, const std::function<GameReach()>& reach) {
  std::atomic<GameReach>& reason = reasons_.at(static_cast<std::size_t>(source));
  if (reason == GameReach::onGame) return;
  panel_.runOnWindowThread([&] {
    // It may have ended meanwhile.
    if (reason != GameReach::onGame) set(source, reach());
  });
}

void ClickPauses::supervisorEnded() {
  report(PauseSource::readyPress, GameReach::onGame);
  report(PauseSource::reshuffle, GameReach::onGame);
  report(PauseSource::probeSpots, GameReach::onGame);
}

void ClickPauses::set(PauseSource source, GameReach reach) {
  std::atomic<GameReach>& reason = reasons_.at(static_cast<std::size_t>(source));
  // Compared again, since another report may have run before this hand-over did.
  if (reason == reach) return;
  reason = reach;
  show();
}

void ClickPauses::show() {
  // Sources can share a reason: if clickTicks and reshuffle both hold covered and clickTicks
  // returns to onGame, gameCovered stays up until reshuffle changes too.
  for (const PauseText& pause : kPauseTexts) {
    const bool holds = std::ranges::any_of(reasons_, [&](const std::atomic<GameReach>& reason) {
      return reason.load() == pause.reach;
    });
    panel_.setWarning(pause.warning, holds ? pause.text : "");
  }
}

}  // namespace pairlink
