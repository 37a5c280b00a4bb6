/*
 * Shifts the sorting order of an object's own canvas, either by a fixed band (SortingLayer, in
 * Awake) or by the order of the nearest canvas above it (SortingOrderObject, in Start). Both
 * switch the canvas to its own sorting and add to the order it already has.
 */
#include "battle_view/arena/SortingLayer.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void SortingLayer::Deserialize(const Engine::FieldReader& fields) { fields.Read("layer", layer); }

// The band is added to the current order, so a repeated call adds it again: order 2 with a band of
// 100 becomes 102, then 202.
void SortingLayer::SetupSorting() {
  auto* canvas = GetComponent<Engine::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(canvas->sortingOrder() + static_cast<int>(layer));
}

void SortingOrderObject::Deserialize(const Engine::FieldReader& fields) { fields.Read("showDebugLogs", showDebugLogs); }

void SortingOrderObject::DebugLog(const std::string& line) const {
#ifndef NDEBUG
  // Compiled only into builds without NDEBUG, and silent there unless showDebugLogs is set.
  if (showDebugLogs) Engine::Log::Info(std::string(LogPrefix) + line);
#else
  (void)line;
#endif
}

Engine::Canvas* SortingOrderObject::FindClosestParentCanvas() {
  int iterations = 0;
  Engine::Canvas* found = nullptr;
  // Starts at the parent, so the object's own canvas is never taken for the one it sits in. A
  // canvas on the grandparent ends the walk after 2 iterations; null means no ancestor has one.
  for (Engine::GameObject* current = gameObject().parent(); current; current = current->parent()) {
    ++iterations;
    if ((found = current->GetComponent<Engine::Canvas>())) break;
  }
  DebugLog(Engine::Format("ClosesParentCanvas Iterations {0}", iterations));
  return found;
}

void SortingOrderObject::Offset(Engine::Canvas* parentCanvas) {
  if (!parentCanvas) {
    DebugLog("<color=red>Parent Canvas null!</color>");
    return;
  }
  DebugLog(Engine::Format("<color=green>Parent Canvas is {0} sortingOrder is {1}</color>", parentCanvas->gameObject().name(),
                          parentCanvas->sortingOrder()));
  auto* canvas = GetComponent<Engine::Canvas>();
  if (!canvas) return;
  canvas->SetOverrideSorting(true);
  // Own order 3 under a parent at 10 gives 13.
  canvas->SetSortingOrder(canvas->sortingOrder() + parentCanvas->sortingOrder());
}

}  // namespace Vantorel
