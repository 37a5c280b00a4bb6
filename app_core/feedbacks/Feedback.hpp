#pragma once

#include <cstdint>
#include <string>

#include "app_core/feedbacks/FeedbackDelegate.hpp"
#include "app_core/feedbacks/IFeedback.hpp"

namespace FeedbackSystem {

// A feedback that runs an awaitable callback.
class Feedback : public IFeedback {
 public:
  explicit Feedback(FeedbackDelegate feedback, std::string id = "", int32_t priority = 0, bool autoUnsubscribe = false);

  std::string Id() const override { return id_; }
  int32_t Priority() const override { return priority_; }
  bool AutoUnsubscribe() const override { return autoUnsubscribe_; }
  // Calls the callback and returns its task. A feedback made without one fails when run.
  Engine::Task<void> Run() override;

 private:
  std::string id_;
  int32_t priority_;
  bool autoUnsubscribe_;
  FeedbackDelegate feedback;
};

}  // namespace FeedbackSystem
