/*
 * Keeps each subscription in two places that share one wrapper: a list per event class, which
 * Dispatch walks, and a cache per listener key, which detects duplicates and leads removal to the
 * right slot. Adding and removing must change both together. A count of running dispatches per
 * class decides when emptied slots may be dropped.
 */
#include "app_core/event_bus/QVEventManager.hpp"

#include <algorithm>

namespace Vantorel {

// This class's own Clear, named so: a destructor cannot reach an override, and none is meant.
QVEventManager::~QVEventManager() { QVEventManager::Clear(); }

// The returned pointer points into the vector, so it holds only until an entry is added or erased.
QVEventManager::CacheEntry* QVEventManager::FindCacheEntry(const Engine::HandlerKey& listener) {
  for (auto& entry : delegateCache) {
    if (entry.listener == listener) return &entry;
  }
  return nullptr;
}

void QVEventManager::AddListener(std::type_index eventClass, const Engine::HandlerKey& listener,
                                 UntypedDelegate wrapper) {
  CacheEntry* entry = FindCacheEntry(listener);
  if (entry == nullptr) {
    delegateCache.push_back(CacheEntry{listener, {}});
    entry = &delegateCache.back();
  }
  auto& list = delegates[eventClass];
  for (const auto& pair : entry->pairs) {
    // One key may be subscribed to several classes; only a repeat under the same class is dropped,
    // leaving the first wrapper in place.
    if (pair.Type == eventClass) return;
  }
  // std::function objects cannot be compared with each other, so RemoveListener recognises the
  // slot by this shared pointer.
  auto shared = std::make_shared<UntypedDelegate>(std::move(wrapper));
  entry->pairs.push_back(DelegatePair{eventClass, shared});
  list.push_back(std::move(shared));
}

void QVEventManager::RemoveListener(std::type_index eventClass, const Engine::HandlerKey& listener) {
  auto entry = std::find_if(delegateCache.begin(), delegateCache.end(),
                            [&](const CacheEntry& e) { return e.listener == listener; });
  if (entry == delegateCache.end()) return;
  auto pair = std::find_if(entry->pairs.begin(), entry->pairs.end(),
                           [&](const DelegatePair& p) { return p.Type == eventClass; });
  if (pair == entry->pairs.end()) return;
  auto list = delegates.find(eventClass);
  if (list == delegates.end()) return;

  // Empty the slot rather than erase it, so that a running dispatch keeps its positions.
  for (auto& slot : list->second) {
    if (slot == pair->Delegate) {
      slot = nullptr;
      break;
    }
  }
  // Erased only after the loop above, which still reads the wrapper through it.
  entry->pairs.erase(pair);
  if (entry->pairs.empty()) delegateCache.erase(entry);
  RemoveEmptySlots(eventClass);
}

void QVEventManager::Dispatch(const QVEvent* dispatchEvent, std::type_index eventClass) {
  if (delegates.find(eventClass) == delegates.end()) return;
  ++delegatesLock[eventClass];
  // The list is looked up again at every step: listeners may add to it, and may even clear the
  // bus, while they run.
  for (size_t index = 0;; ++index) {
    auto list = delegates.find(eventClass);
    if (list == delegates.end() || index >= list->second.size()) break;
    // This copy keeps the callable alive while it runs, even if the listener unsubscribes itself
    // or clears the bus.
    Wrapper wrapper = list->second[index];
    if (wrapper) (*wrapper)(dispatchEvent);
  }
  // With a nested dispatch the count goes 1, 2, 1, 0, and only the last step lets the slots be
  // compacted.
  --delegatesLock[eventClass];
  RemoveEmptySlots(eventClass);
}

void QVEventManager::RemoveEmptySlots(std::type_index eventClass) {
  auto lock = delegatesLock.find(eventClass);
  if (lock != delegatesLock.end() && lock->second > 0) return;
  auto list = delegates.find(eventClass);
  if (list == delegates.end()) return;
  std::erase(list->second, nullptr);
  if (list->second.empty()) delegates.erase(list);
}

bool QVEventManager::HasListenersOf(std::type_index eventClass) const {
  auto list = delegates.find(eventClass);
  return list != delegates.end() && !list->second.empty();
}

// The dispatch counts stay, because a dispatch that is still running will lower its own when it
// ends.
void QVEventManager::Clear() {
  delegates.clear();
  delegateCache.clear();
}

}  // namespace Vantorel
