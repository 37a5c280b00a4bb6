#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"
#include "stages/run/EndGameInfoViewText.hpp"

namespace Vantorel {

// Fills the stage-victory and stage-defeat popups from the finished run: rooms cleared of the
// stage's rooms, each side's damage, and a continue button that leaves the battle (to the stage
// selection, or to the hub while the first-time flow is not complete).
//   {"$type": "EndGamePopupView", "continueButton": {"$id": 3}, "progressionText": {"$id": 4},
//    "progressionSlider": {"$id": 5}, "damageDealtSlider": {"$id": 6},
//    "damageDealtPlayerText": {"$id": 7}, "damageDealtEnemiesText": {"$id": 8}}
class EndGamePopupView : public Engine::Behaviour {
 public:
  // When the game plays by itself, how long the result stays before Continue is pressed.
  static constexpr int AutoPlayContinueMilliseconds = 2000;

  static constexpr const char* ProgressionTextFormat = "{0} / {1}";
  static constexpr const char* DamageTextFormat = "{0:N0}";

  Engine::Ref<Engine::Button> continueButton;
  Engine::Ref<Engine::Text> progressionText;
  Engine::Ref<Engine::Slider> progressionSlider;
  Engine::Ref<Engine::Slider> damageDealtSlider;
  Engine::Ref<Engine::Text> damageDealtPlayerText;
  Engine::Ref<Engine::Text> damageDealtEnemiesText;

  // The stage service's snapshot, read afresh on every call.
  EndGameInfoViewText EndGameInfo() const;
  int GetLastRoom() const { return EndGameInfo().LastRoomNumber; }
  int GetCurrentRoom() const { return EndGameInfo().CurrentRoomNumber; }
  bool IsVictory() const { return EndGameInfo().VictoryEndGame; }
  std::string GetCurrentStage() const { return EndGameInfo().CurrentStageIdentifier; }

  void SetProgressionUi();
  void SetComparativeDamageDealtUi();
  std::pair<int, int> GetComparativeDamageValues() const;
  // The player's share of all damage dealt; an even bar when nobody dealt any.
  static float DamageShare(int player, int enemies);
  // Where the continue button leads.
  static std::string ScreenToOpenOnContinue();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  // On the first frame, once the scene's references are bound.
  void Start() override;

 private:
  std::shared_ptr<::Vantorel::View::Common::UIButtonWrapper> continueButtonWrapper;
};

}  // namespace Vantorel
