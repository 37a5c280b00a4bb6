#pragma once

#include "app_core/template_leftovers/QuestObjective.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// Kept from the project template: quests are not part of this game, so raising an objective
// finds its event and raises nothing.
struct QuestObjectiveHelper {
  static bool CanRaiseLoginEvent() { return true; }
  static bool CanRaiseObjective() { return true; }
  static Engine::Task<void> RaiseEvent(Mvp::QuestObjective objective, int quantity, bool forceRaise);
};

}  // namespace Vantorel
