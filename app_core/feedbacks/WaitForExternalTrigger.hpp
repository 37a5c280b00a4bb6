#pragma once

#include <memory>

#include "app_core/feedbacks/FeedbackBehavior.hpp"

namespace FeedbackSystem {

// A component feedback that completes when told to: a run waits, testing once per frame at the
// update step, for a Continue() made after the run started.
class WaitForExternalTrigger : public FeedbackBehavior {
 public:
  Engine::Task<void> Run() override;
  void Continue() { *completed = true; }

 private:
  // Shared with a running wait so that it stays safe if the component goes first.
  std::shared_ptr<bool> completed = std::make_shared<bool>(false);
};

}  // namespace FeedbackSystem
