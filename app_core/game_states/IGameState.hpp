#pragma once

#include "app_core/feedbacks/IFeedback.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// A state of the game-state machine: awaitable entering and leaving, with feedback hooks that
// presentation uses to add its own steps to a state change.
class IGameState {
 public:
  virtual ~IGameState() = default;

  virtual Engine::Task<void> OnStateEnter() = 0;
  virtual Engine::Task<void> OnStateExit() = 0;
  virtual void SubscribeFeedbackOnEnter(FeedbackSystem::IFeedback& feedback) = 0;
  virtual void UnsubscribeFeedbackOnEnter(FeedbackSystem::IFeedback& feedback) = 0;
  virtual void SubscribeFeedbackOnExit(FeedbackSystem::IFeedback& feedback) = 0;
  virtual void UnsubscribeFeedbackOnExit(FeedbackSystem::IFeedback& feedback) = 0;
};

}  // namespace Vantorel
