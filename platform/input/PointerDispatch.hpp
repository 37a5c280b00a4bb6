#pragma once

#include <exception>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/log/Log.hpp"

namespace Engine::Detail {

// The handlers of this kind on the object that are live: not destroyed, and enabled when they
// are behaviours.
template <class Handler>
std::vector<Handler*> LiveHandlers(const GameObject& object) {
  std::vector<Handler*> live;
  for (Handler* handler : object.GetComponents<Handler>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    live.push_back(handler);
  }
  return live;
}

// The object itself or its nearest active parent with a live handler of this kind, or null.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
  for (GameObject* current = from; current; current = current->parent()) {
    if (!current->activeInHierarchy()) continue;
    if (!LiveHandlers<Handler>(*current).empty()) return current;
  }
  return nullptr;
}

// Calls `method` on every live handler of the nearest object that has one; that object, or null
// when none had a handler.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* from, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
  GameObject* target = FindHandlerObject<Handler>(from);
  if (!target) return nullptr;
  const Ref<GameObject> alive(target);
  data.used = false;
  for (Handler* handler : LiveHandlers<Handler>(*target)) {
    // A handler may destroy the object or disable the others.
    if (!alive) break;
    // One failing handler must not take the others, or the rest of the frame's input, with it.
    try {
      (handler->*method)(data);
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  return target;
}

}  // namespace Engine::Detail
