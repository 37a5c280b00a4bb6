#pragma once

#include "app_core/feedbacks/IFeedback.hpp"
#include "platform/async/Task.hpp"

namespace FeedbackSystem {

// Runs the feedbacks subscribed to it. The runner refers to its feedbacks without owning them:
// whoever subscribes a feedback unsubscribes it before the feedback goes away.
class IFeedbackRunner {
 public:
  virtual ~IFeedbackRunner() = default;

  virtual void Subscribe(IFeedback& feedback) = 0;
  virtual void Unsubscribe(IFeedback& feedback) = 0;
  virtual Engine::Task<void> RunFeedbacks() = 0;
};

}  // namespace FeedbackSystem
