#pragma once

#include <map>
#include <string>

#include "app_core/template_leftovers/QuestObjective.hpp"

namespace Mvp {

// Where the progress-event asset of each quest objective lies in the content.
struct ObjectiveIdToEventPathMap {
  static constexpr const char* QuestEventsFolder = "quests/";

  // A new map: the address of each objective's "QuestProgress" + name + "Event" asset.
  static std::map<QuestObjective, std::string> ObjectiveIdToEventPath();
};

}  // namespace Mvp
