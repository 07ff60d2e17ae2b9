#include "app/click_pause.h"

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

void showClickPause(ControlPanel& panel, GameReach reach) {
  if (reach == GameReach::ownPress) return;
  for (const PauseText& pause : kPauseTexts) {
    panel.setWarning(pause.warning, pause.reach == reach ? pause.text : "");
  }
}

}  // namespace pairlink
