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

constexpr PauseText kPauseTexts[] = {
    {GameReach::minimized, StatusWarning::gameMinimized, texts::kStatusGameMinimized},
    {GameReach::offScreen, StatusWarning::gameOffScreen, texts::kStatusGameOffScreen},
    {GameReach::covered, StatusWarning::gameCovered, texts::kStatusGameCovered},
    {GameReach::mouseInUse, StatusWarning::mouseButtonHeld, texts::kStatusMouseButtonHeld},
};

}  // namespace

void ClickPauses::report(PauseSource source, GameReach reach) {
  panel_.runOnWindowThread([&] {
    reasons_.at(static_cast<std::size_t>(source)) = reach;
    show();
  });
}

void ClickPauses::clickingEnded() {
  panel_.runOnWindowThread([&] {
    reasons_.fill(GameReach::onGame);
    show();
  });
}

void ClickPauses::show() {
  for (const PauseText& pause : kPauseTexts) {
    const bool holds = std::ranges::find(reasons_, pause.reach) != reasons_.end();
    panel_.setWarning(pause.warning, holds ? pause.text : "");
  }
}

}  // namespace pairlink
