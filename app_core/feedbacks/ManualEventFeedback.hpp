#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app_core/feedbacks/FeedbackObjectId.hpp"
#include "app_core/feedbacks/IFeedback.hpp"

namespace FeedbackSystem {

// A feedback that completes when told to. A run waits, testing once per frame at the update
// step, for a Continue() made after the run started; one made before is lost.
class ManualEventFeedback : public IFeedback {
 public:
  explicit ManualEventFeedback(int32_t priority = 0);

  std::string Id() const override { return id_; }
  int32_t Priority() const override { return priority_; }
  bool AutoUnsubscribe() const override { return false; }
  Engine::Task<void> Run() override;
  void Continue() { *completed = true; }

 private:
  std::string id_;
  int32_t priority_;
  // Shared with the running wait so that the wait stays safe if the feedback goes first.
  std::shared_ptr<bool> completed;
};

}  // namespace FeedbackSystem
