/*
 * Adapts a plain function to the feedback interface: the action runs synchronously inside Run,
 * which then returns an already completed task.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app_core/feedbacks/FeedbackObjectId.hpp"
#include "app_core/feedbacks/IFeedback.hpp"

namespace FeedbackSystem {

// A feedback that runs a plain action and completes at once.
class ActionFeedback : public IFeedback {
 public:
  // Each construction requests its own id, which then stays fixed.
  explicit ActionFeedback(std::function<void()> onRunAction, int32_t priority = 0)
      : id_(NextFeedbackObjectId()), priority_(priority), onRunAction(std::move(onRunAction)) {}

  std::string Id() const override { return id_; }
  int32_t Priority() const override { return priority_; }
  bool AutoUnsubscribe() const override { return false; }
  Engine::Task<void> Run() override {
    // Calling an empty std::function would throw, so without an action Run simply completes.
    if (onRunAction) onRunAction();
    return Engine::Tasks::CompletedTask();
  }

 private:
  std::string id_;
  int32_t priority_;
  std::function<void()> onRunAction;
};

}  // namespace FeedbackSystem
