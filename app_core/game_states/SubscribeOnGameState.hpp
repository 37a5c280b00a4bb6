#pragma once

#include <cstdint>
#include <memory>

#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/IGameState.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel {

// Hooks a feedback group into entering or leaving a gameplay state, once the services are up.
// A group left at its default runs at the first such change after the subscription and is then
// dropped; one whose autoUnsubscribe is off runs at every such change. When the component goes
// away (its scene unloads), its group is taken out of the state again, so that a state change
// never runs a group that no longer exists.
class SubscribeOnGameState : public Engine::Behaviour {
 public:
  enum class On : int32_t { Enter = 0, Exit = 1 };

  SubscribeOnGameState();
  ~SubscribeOnGameState() override;

  void Deserialize(const Engine::FieldReader& fields) override;

  GameStateNames stateName = GameStateNames::StageSetup;
  On on = On::Enter;
  Engine::Ref<FeedbackSystem::FeedbackGroup> feedback;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  class GroupInState;

  static Engine::Task<void> SubscribeWhenServicesAreReady(Engine::OwnerRef<SubscribeOnGameState> self);
  void Unsubscribe();

  std::unique_ptr<GroupInState> subscription_;
  std::shared_ptr<IGameState> state_;
};

}  // namespace Vantorel
