#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "app_core/feedbacks/IFeedback.hpp"
#include "app_core/game_states/IGameState.hpp"
#include "app_core/game_states/StateClassName.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

// An awaitable state machine over an enumeration of state ids, each bound to a state object.
// Changing state awaits the old state's exit, then stores the new id and tells the subscribers,
// then awaits the new state's enter. There is no same-state guard (setting the current id again
// leaves and enters its state again), and calls are not queued: a call made while another waits
// runs its own steps at once. Every step is logged under "GameStates". Main thread only.
template <class TGameStatesEnum>
class GameStatesService : public std::enable_shared_from_this<GameStatesService<TGameStatesEnum>> {
  static_assert(std::is_enum_v<TGameStatesEnum>);

 public:
  using StateMap = std::map<TGameStatesEnum, std::shared_ptr<IGameState>>;

  // Raised each time SetState stores an id, with the id and its state.
  Engine::Event<TGameStatesEnum, std::shared_ptr<IGameState>> OnStateChanged;

  // A service with the current id at the zero value ("no state"); nothing is logged or entered.
  static std::shared_ptr<GameStatesService> Create(StateMap gameStates, std::shared_ptr<BrannicGames::ILogger> logger) {
    return std::shared_ptr<GameStatesService>(new GameStatesService(std::move(gameStates), std::move(logger)));
  }

  TGameStatesEnum CurrentState() const { return currentState; }

  // An id without a state is logged and changes nothing. A failure of the old state's exit ends
  // the task before the id changes; one of the new state's enter ends it after the change.
  Engine::Task<void> SetState(TGameStatesEnum newState) {
    // Keeps the service alive for as long as the change runs.
    auto self = this->shared_from_this();
    std::shared_ptr<IGameState> next;
    if (!TryGetGameState(newState, next)) {
      logger->Log(BrannicGames::GameLogTags::GAMESTATES, Engine::Format("Couldn't find state '{0}'", newState));
      co_return;
    }
    std::shared_ptr<IGameState> current;
    if (TryGetCurrentGameState(current)) {
      logger->Log(BrannicGames::GameLogTags::GAMESTATES, Engine::Format("Running {0}'s OnExit", StateClassName(*current)));
      co_await current->OnStateExit();
    }
    SetCurrentState(newState);
    logger->Log(BrannicGames::GameLogTags::GAMESTATES, Engine::Format("Running {0}'s OnEnter", StateClassName(*next)));
    co_await next->OnStateEnter();
  }

  bool TryGetGameState(TGameStatesEnum stateEnum, std::shared_ptr<IGameState>& state) const {
    auto found = gameStates.find(stateEnum);
    if (found == gameStates.end()) return false;
    state = found->second;
    return true;
  }

  bool TryGetCurrentGameState(std::shared_ptr<IGameState>& state) const { return TryGetGameState(currentState, state); }

  // An id without a state is a programming fault: std::out_of_range.
  void SubscribeFeedbackToStateOnEnter(FeedbackSystem::IFeedback& feedback, TGameStatesEnum state) {
    gameStates.at(state)->SubscribeFeedbackOnEnter(feedback);
  }
  void SubscribeFeedbackToStateOnExit(FeedbackSystem::IFeedback& feedback, TGameStatesEnum state) {
    gameStates.at(state)->SubscribeFeedbackOnExit(feedback);
  }

  // Back to "no state" without leaving the current one, logging or notifying.
  void ResetStates() { currentState = TGameStatesEnum{}; }

 private:
  GameStatesService(StateMap gameStates, std::shared_ptr<BrannicGames::ILogger> logger)
      : gameStates(std::move(gameStates)), logger(std::move(logger)) {}

  void SetCurrentState(TGameStatesEnum newState) {
    currentState = newState;
    logger->Log(BrannicGames::GameLogTags::GAMESTATES, Engine::Format("State changed to: {0}", newState));
    std::shared_ptr<IGameState> state;
    TryGetGameState(newState, state);
    if (OnStateChanged.HasSubscribers()) OnStateChanged.Invoke(newState, state);
  }

  TGameStatesEnum currentState{};
  StateMap gameStates;
  std::shared_ptr<BrannicGames::ILogger> logger;
};

}  // namespace Vantorel
