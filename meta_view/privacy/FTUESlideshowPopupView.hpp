#pragma once

#include "platform/core/Behaviour.hpp"

namespace Vantorel::View::Slideshow {

// The first-play slideshow ("FTUESlideshowPopup"), opened at the start of the first stage. It
// stores the first-time step FirstPlay when it opens and SlideshowOver when the player finishes
// it, which lets the stage go on. The slides and the control wired to FinishFTUE are authored
// in its scene.
class FTUESlideshowPopupView : public Engine::Behaviour {
 public:
  static constexpr const char* ScreenName = "FTUESlideshowPopup";

  void FinishFTUE();

 protected:
  void Awake() override;
};

}  // namespace Vantorel::View::Slideshow
