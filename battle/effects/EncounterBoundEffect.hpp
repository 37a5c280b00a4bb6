#pragma once

#include <memory>

#include "battle/effects/Effect.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {
class IStageService;
}

namespace Vantorel::Core::Effects {

// Base of the effects that run for a while (timed, recurring, status). Each application object
// owns its cancellation source and, while it runs, a subscription to the stage service's end of
// the encounter, which ends it early.
class EncounterBoundEffect : public Effect {
 public:
  ~EncounterBoundEffect() override;

 protected:
  EncounterBoundEffect() = default;

  // Subscribes to the encounter's end when a stage service is registered.
  void SubscribeToEncounterFinished();
  void UnsubscribeFromEncounterFinished();
  // Called when the encounter ends while subscribed.
  virtual void HandleEncounterFinished() = 0;

  Engine::CancellationTokenSource cancellationTokenSource;

 private:
  std::weak_ptr<IStageService> stageService_;
  bool subscribed_ = false;
};

}  // namespace Vantorel::Core::Effects
