#pragma once

#include <memory>

#include "battle_view/board/AutoPlayMergeDrag.hpp"
#include "battle_view/board/GameStateListener.hpp"
#include "battle_view/hud/ChooseSummonUnitView.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UIContainer.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel {
class ISummonService;
}

namespace Vantorel {

// The player's panel while a room is prepared ("SummonUnitPopup"): the summon views while
// summons are left, then the fight-ready screen with the start-fight button; a refused summon
// shows a short "not enough space" warning.
class UnitPreparationPopupView : public Engine::Behaviour {
 public:
  static constexpr int WarningShownMilliseconds = 2000;
  static constexpr int WarningQuietMilliseconds = 1000;
  static constexpr int AutoPlayStartMilliseconds = 500;
  // When the game plays by itself, the pause between two summons or merges (seconds of unscaled
  // time).
  static constexpr float AutoPlaySummonSeconds = 0.6f;

  Engine::Ref<ChooseSummonUnitView> chooseUnitsView;
  Engine::Ref<RandomSummonUnitView> randomUnitView;
  Engine::Ref<Engine::UIContainer> notEnoughSpaceWarning;
  Engine::Ref<Engine::GameObject> fightReadyScreen;
  Engine::Ref<Engine::Button> startFightButton;

  bool ShouldAllowStart() const;
  void AdjustToCurrentState(GameStateNames stateName, const std::shared_ptr<IGameState>& gameState);
  Engine::Task<void> ShowsNotEnoughSpaceWarning();
  bool IsShowingWarning() const { return showingPopup; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  // When the game plays by itself, now and then while the room is prepared: drags a unit onto an
  // equal one to merge them, else taps the summon a player building merges would choose, while
  // summons are left.
  void Update() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> SetUpWhenReady(Engine::OwnerRef<UnitPreparationPopupView> self);
  static Engine::Task<void> WarningSteps(Engine::OwnerRef<UnitPreparationPopupView> self);
  static Engine::Task<void> StartEncounterSoon(Engine::OwnerRef<UnitPreparationPopupView> self);

  GameStateListener gameStatesService;
  std::shared_ptr<ISummonService> summonService;
  int roomSummonDrawSize = 0;
  std::shared_ptr<::Vantorel::View::Common::UIButtonWrapper> uiButtonWrapper =
      ::Vantorel::View::Common::UIButtonWrapper::Create();
  bool showingPopup = false;
  bool setUp = false;
  float autoPlaySummonWait = 0.0f;
  AutoPlayMergeDrag autoPlayMerge;
};

}  // namespace Vantorel
