#pragma once

#include <vector>

#include "app_core/feedbacks/DelayedEvent.hpp"
#include "app_core/feedbacks/FeedbackBehavior.hpp"
#include "platform/core/OwnedRoutine.hpp"

namespace FeedbackSystem {

// A component feedback that, for each action in turn, raises its event and then waits its delay
// in scaled game time (the game speed stretches it). No actions: completes at once. A run whose
// component is destroyed raises no further event and completes when its current wait is over.
class WaitForMultipleDelays : public FeedbackBehavior {
 public:
  Engine::Task<void> Run() override;
  void Deserialize(const Engine::FieldReader& fields) override;

  std::vector<DelayedEvent> actions;

 private:
  static Engine::Task<void> RunActions(Engine::OwnerRef<WaitForMultipleDelays> self, std::vector<DelayedEvent> actions);
};

}  // namespace FeedbackSystem
