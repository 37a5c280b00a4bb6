#pragma once

#include "app_core/game_states/GameStateNames.hpp"
#include "battle_view/board/GameStateListener.hpp"
#include "battle_view/hud/PresentationEvent.hpp"
#include "platform/core/Behaviour.hpp"

namespace Vantorel {

// Turns the stage run's state changes into the battle screen's named moments: the game's start
// on the first room's set-up and the stage victory. The room victory and the stage defeat are
// raised by the scene's own bindings (OnRoomVictoryState, OnRoomDefeatState).
//   {"$type": "StageProgressionHUDEvents", "OnRoomVictory": [{"target": {"$id": 4}, "operation": "Play"}]}
class StageProgressionHUDEvents : public Engine::Behaviour {
 public:
  PresentationEvent OnGameStart;
  PresentationEvent OnRoomVictory;
  PresentationEvent OnStageDefeat;
  PresentationEvent OnStageVictory;

  void OnRoomVictoryState() { OnRoomVictory.Invoke(); }
  void OnRoomDefeatState() { OnStageDefeat.Invoke(); }
  void OnStateChanged(GameStateNames state);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  GameStateListener states;
};

}  // namespace Vantorel
