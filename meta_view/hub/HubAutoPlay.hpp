#pragma once

#include <string_view>

namespace Engine {
class Button;
}

namespace Vantorel::View::HUB {

// Under --autoplay the hub leads on into the stages by itself: its play button and the stage
// list's next stage are pressed once the screens have settled (no popup open, such as the
// reward and level-up popups the hub shows on return, and no transition running), so a press
// never lands under a popup. Before a stage it runs its errands, what a player does to get
// stronger (MetaAutoPlayChoices): the stage list goes back to the hub while one is left, and the
// hub's own panel leads to the errand's panel. A panel that finds it cannot do its errand gives
// it up until the next stage is pressed, so nothing is sent back and forth. Nothing happens
// without autoplay.
class HubAutoPlay {
 public:
  HubAutoPlay() = delete;

  enum class Errand { OpenGacha, ImproveDeck };

  static void PressWhenScreensSettled(Engine::Button* button);
  // The stage list's press once settled: the stage, or its back button while an errand is left.
  static void PressStageOrGoBackForErrands(Engine::Button* stage, Engine::Button* back);
  // No popup open and no transition running.
  static bool AreScreensSettled();
  // The screens have settled on the hub with the named panel shown.
  static bool IsPanelSettled(std::string_view panel);

  // Not given up since the last stage was pressed, and there is something to do for it.
  static bool IsErrandLeft(Errand errand);
  static bool IsAnyErrandLeft() { return IsErrandLeft(Errand::OpenGacha) || IsErrandLeft(Errand::ImproveDeck); }
  static void GiveUpErrand(Errand errand);
  // A stage is pressed: the errands count again after it.
  static void ForgetGivenUpErrands();

 private:
  inline static bool gaveUpGacha_ = false;
  inline static bool gaveUpCards_ = false;
};

}  // namespace Vantorel::View::HUB
