#pragma once

namespace Vantorel {

// The screens and popups the gameplay states open and close, by their screen-flow names.
struct GameplayScreenNames {
  static constexpr const char* FTUESlideshowPopup = "FTUESlideshowPopup";
  static constexpr const char* SummonUnitPopup = "SummonUnitPopup";
  static constexpr const char* StageDefeatPopup = "StageDefeatPopup";
  static constexpr const char* StageVictoryPopup = "StageVictoryPopup";
};

}  // namespace Vantorel
