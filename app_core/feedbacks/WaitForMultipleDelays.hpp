#pragma once

#include <vector>

#include "app_core/feedbacks/DelayedEvent.hpp"
#include "app_core/feedbacks/FeedbackBehavior.hpp"

namespace FeedbackSystem {

// A component feedback that, for each action in turn, raises its event and then waits its delay
// in scaled game time (the game speed stretches it). No actions: completes at once.
class WaitForMultipleDelays : public FeedbackBehavior {
 public:
  Engine::Task<void> Run() override;
  void Deserialize(const Engine::FieldReader& fields) override;

  std::vector<DelayedEvent> actions;

 private:
  static Engine::Task<void> RunActions(std::vector<DelayedEvent> actions);
};

}  // namespace FeedbackSystem
