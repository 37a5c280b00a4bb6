#pragma once

#include <memory>
#include <optional>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel::View::Settings {

// The battle's pause button: it opens the pause popup and is usable only while the current
// gameplay state allows pausing, following every state change and every unit leaving the board.
// A canvas group on the button's object fades it while it is not usable.
//   {"$type": "PauseGameplayButtonView", "button": {"$id": 5}}
class PauseGameplayButtonView : public Engine::Behaviour {
 public:
  void AdjustToCurrentState(GameStateNames stateName, const std::shared_ptr<IGameState>& gameState);
  // Combat no longer allows pausing once a team has no unit left.
  void BoardUnitServiceOnOnUnitDeregistered(Core::Units::BoardUnit* bUnit);

  bool IsButtonInteractable() const;
  // Set before the object is first active (or by the scene's authoring).
  void SetButton(Engine::Button* value) { button = value; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> FollowGameplay(Engine::OwnerRef<PauseGameplayButtonView> self);
  void ShowAvailability(bool available);

  Engine::Ref<Engine::Button> button;
  std::shared_ptr<Common::UIButtonWrapper> wrapper;
  std::weak_ptr<GameStatesService<GameStateNames>> states;
  std::weak_ptr<Core::Units::IBoardUnitsService> boardUnits;
  std::optional<Engine::Subscription> stateSubscription;
};

}  // namespace Vantorel::View::Settings
