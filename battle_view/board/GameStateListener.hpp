#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/IGameState.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {
template <class T>
class GameStatesService;
}

namespace Vantorel {

// A battle-screen component's subscription to the gameplay state changes: made once the
// services have started (and only while its owner still exists), ended by Stop or when the
// listener goes, whichever comes first, while the state service still exists.
class GameStateListener {
 public:
  using Handler = std::function<void(GameStateNames, const std::shared_ptr<IGameState>&)>;

  GameStateListener() = default;
  ~GameStateListener() { Stop(); }
  GameStateListener(const GameStateListener&) = delete;
  GameStateListener& operator=(const GameStateListener&) = delete;

  // Fails the task when no state service is registered once the services have started.
  Engine::Task<void> Listen(const Engine::Ref<Engine::Object>& owner, Handler handler);
  void Stop();
  // The service, while it exists and the listener is subscribed.
  std::shared_ptr<GameStatesService<GameStateNames>> Service() const { return service_.lock(); }

 private:
  static Engine::Task<void> ListenSteps(GameStateListener* self, Engine::OwnerRef<Engine::Object> owner, Handler handler);

  std::weak_ptr<GameStatesService<GameStateNames>> service_;
  std::optional<Engine::Subscription> subscription_;
};

}  // namespace Vantorel
