#pragma once

#include <string>
#include <string_view>

#include "battle/graph/ExtraDataDictionary.hpp"
#include "battle/units/ai/IAI.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::Core::Units::AI::Tasks {

// What every unit task works on: the unit and its AI, taken from the graph's extra data.
struct UnitTaskContext {
  // The unit is held weakly: a run that outlives its unit reads it as absent.
  Engine::Ref<BoardUnit> boardUnit;
  IAI* ai = nullptr;

  // "BoardUnit" (a BoardUnit*) and "AI" (an IAI*). A missing key raises std::out_of_range, a
  // value of another type ExtraDataTypeMismatchException; a null value stays null.
  void Read(const ExtraDataDictionary& extraData);
  // True when both are there; otherwise logs a warning naming the task, and the task does nothing.
  // The name is asked for only then: tasks run every frame and are nearly always complete.
  template <typename TaskName>
  bool IsComplete(const TaskName& taskName) const {
    if (boardUnit && ai) return true;
    WarnIncomplete(taskName());
    return false;
  }

 private:
  void WarnIncomplete(std::string_view taskName) const;
};

// The text a node shows for a task: the part of the task's own text after the last '.', with
// every `baseSuffix` ("ConditionalTask)" or "ActionTask)") taken out, so that
// " (Vantorel.Core.Units.AI.Tasks.Conditionals.CanUnitActConditionalTask)" reads CanUnitAct.
std::string ShortTaskText(const std::string& taskText, std::string_view baseSuffix);

}  // namespace Vantorel::Core::Units::AI::Tasks
