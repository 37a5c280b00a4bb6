/*
 * Chains a state's own work with two separate feedback runners, one for entering and one for
 * leaving. The runners log feedback failures and carry on, whereas a failure in StateEnter or
 * StateExit reaches whoever awaits the change.
 */
#include "app_core/game_states/GameState.hpp"

#include "app_core/feedbacks/FeedbackRunner.hpp"

namespace Vantorel {

GameState::GameState()
    : feedbackRunnerOnEnter(std::make_unique<FeedbackSystem::FeedbackRunner>()),
      feedbackRunnerOnExit(std::make_unique<FeedbackSystem::FeedbackRunner>()) {}

GameState::~GameState() = default;

Engine::Task<void> GameState::OnStateEnter() {
  co_await feedbackRunnerOnEnter->RunFeedbacks();
  co_await StateEnter();
}

Engine::Task<void> GameState::OnStateExit() {
  // If this fails, the exit feedbacks are not run.
  co_await StateExit();
  co_await feedbackRunnerOnExit->RunFeedbacks();
}

Engine::Task<void> GameState::StateEnter() { return Engine::Tasks::CompletedTask(); }
Engine::Task<void> GameState::StateExit() { return Engine::Tasks::CompletedTask(); }

// The runner keeps just the address, so the feedback must be unsubscribed before it is destroyed,
// unless AutoUnsubscribe has already dropped it.
void GameState::SubscribeFeedbackOnEnter(FeedbackSystem::IFeedback& feedback) {
  feedbackRunnerOnEnter->Subscribe(feedback);
}
void GameState::UnsubscribeFeedbackOnEnter(FeedbackSystem::IFeedback& feedback) {
  feedbackRunnerOnEnter->Unsubscribe(feedback);
}
void GameState::SubscribeFeedbackOnExit(FeedbackSystem::IFeedback& feedback) {
  feedbackRunnerOnExit->Subscribe(feedback);
}
void GameState::UnsubscribeFeedbackOnExit(FeedbackSystem::IFeedback& feedback) {
  feedbackRunnerOnExit->Unsubscribe(feedback);
}

}  // namespace Vantorel
