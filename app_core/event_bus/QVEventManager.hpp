#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app_core/event_bus/IEventManager.hpp"

namespace Vantorel {

// The event bus. Listeners run in subscription order. A listener added during a dispatch of its
// class is called in that same dispatch; one removed during it is not. Removal empties the
// listener's slot, and empty slots are dropped only once no dispatch of the class is running, so
// a running dispatch keeps its positions. Main thread only.
class QVEventManager : public IEventManager {
 public:
  QVEventManager() = default;
  ~QVEventManager() override;
  QVEventManager(const QVEventManager&) = delete;
  QVEventManager& operator=(const QVEventManager&) = delete;

  void Clear() override;

 protected:
  void AddListener(std::type_index eventClass, const Engine::HandlerKey& listener, UntypedDelegate wrapper) override;
  void RemoveListener(std::type_index eventClass, const Engine::HandlerKey& listener) override;
  void Dispatch(const QVEvent* dispatchEvent, std::type_index eventClass) override;
  bool HasListenersOf(std::type_index eventClass) const override;

 private:
  using Wrapper = std::shared_ptr<UntypedDelegate>;

  // The wrapper made for a listener under one event class.
  struct DelegatePair {
    std::type_index Type;
    Wrapper Delegate;
  };
  struct CacheEntry {
    Engine::HandlerKey listener;
    std::vector<DelegatePair> pairs;
  };

  CacheEntry* FindCacheEntry(const Engine::HandlerKey& listener);
  void RemoveEmptySlots(std::type_index eventClass);

  // Listeners per class in subscription order; a slot is null once its listener was removed
  // during a dispatch.
  std::unordered_map<std::type_index, std::vector<Wrapper>> delegates;
  std::vector<CacheEntry> delegateCache;
  // How many dispatches of a class are running; nested dispatches count too, so an inner one
  // never compacts a list that an outer one is still walking.
  std::unordered_map<std::type_index, int> delegatesLock;
};

}  // namespace Vantorel
