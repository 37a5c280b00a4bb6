#pragma once

#include <memory>

#include "app_core/feedbacks/IFeedbackRunner.hpp"
#include "app_core/game_states/IGameState.hpp"

namespace Vantorel {

// The base of a state. Entering runs the enter feedbacks and then the state's own StateEnter;
// leaving runs the state's own StateExit and then the exit feedbacks. So presentation hooked on
// entering comes before the state's work, and presentation hooked on leaving comes after it.
class GameState : public IGameState {
 public:
  GameState();
  ~GameState() override;

  Engine::Task<void> OnStateEnter() override;
  Engine::Task<void> OnStateExit() override;
  void SubscribeFeedbackOnEnter(FeedbackSystem::IFeedback& feedback) override;
  void UnsubscribeFeedbackOnEnter(FeedbackSystem::IFeedback& feedback) override;
  void SubscribeFeedbackOnExit(FeedbackSystem::IFeedback& feedback) override;
  void UnsubscribeFeedbackOnExit(FeedbackSystem::IFeedback& feedback) override;

 protected:
  // The hooks a state overrides; both complete at once in the base.
  virtual Engine::Task<void> StateEnter();
  virtual Engine::Task<void> StateExit();

  std::unique_ptr<FeedbackSystem::IFeedbackRunner> feedbackRunnerOnEnter;
  std::unique_ptr<FeedbackSystem::IFeedbackRunner> feedbackRunnerOnExit;
};

}  // namespace Vantorel
