#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/events/Event.hpp"

namespace ServiceLocator {

// The one place where the game's services are found. Start-up registers each service under an
// interface or a class; everything else fetches it by that same type. A service stands under
// exactly the type it was registered with: a lookup by a base class or another interface of
// the same object finds nothing.
//
// Services are keyed by their C++ type identity (never by a hash of it, which two types could
// share and then hand out the wrong object). Main thread only.
class GameServices {
 public:
  // Progress of start-up from 0 to 1. A plain field: subscribers add and remove their handler
  // themselves.
  inline static Engine::Event<float> OnInitializationUpdated;

  // Stores the service under T, replacing whatever stood there.
  template <class T>
  static void RegisterService(std::shared_ptr<T> service) {
    Services()[std::type_index(typeid(T))] = std::move(service);
  }

  // Removes the entry for T; nothing happens when there is none.
  template <class T>
  static void DeregisterService() {
    Services().erase(std::type_index(typeid(T)));
  }

  // The service registered under T, or null.
  template <class T>
  static std::shared_ptr<T> GetService() {
    auto& services = Services();
    auto found = services.find(std::type_index(typeid(T)));
    if (found == services.end()) return nullptr;
    // Registration is typed, so the object under T's key is always a T.
    return std::static_pointer_cast<T>(found->second);
  }

  // Empties the registry; the initialisation task stays as it is.
  static void Clear();

  // The types services stand under now, in no particular order: what the start-up's check
  // compares with the installers' declarations.
  static std::vector<std::type_index> RegisteredTypes();

  // Completes, with true, once start-up has registered everything.
  static Engine::Task<bool> InitializationTask();
  static bool IsInitialized();
  // Completes the initialisation task. A second call fails: the task completes only once.
  static void SetInitialized();

  static void UpdateProgress(float percentage);

  // The registry and the initialisation task together. The game never swaps them (its start-up
  // initialises once per run); test fixtures do, to run a fight or a scene from a fresh locator
  // and put back what they found (tests/support/ScopedGameServices).
  struct State {
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    Engine::TaskCompletionSource<bool> initialization;
  };
  // Installs `next` and returns what stood before. Whoever still awaits the initialisation task
  // of a state that is dropped without completing is released: that task can no longer complete.
  static State ExchangeState(State next);

 private:
  static State& CurrentState();
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& Services();
  static Engine::TaskCompletionSource<bool>& InitializationTaskSource();
};

}  // namespace ServiceLocator
