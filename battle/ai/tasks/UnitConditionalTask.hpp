#pragma once

#include <string>

#include "battle/ai/tasks/UnitTaskContext.hpp"
#include "battle/graph/ConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Conditionals {

// The base of the unit's questions in selector nodes: reads the unit and its AI from the graph's
// extra data. The tasks have no designer fields.
class UnitConditionalTask : public ConditionalTask {
 public:
  void Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) override;
  // The task's short name, e.g. CanUnitAct.
  std::string ToString() const override;

 protected:
  BoardUnit* boardUnit() const { return context_.boardUnit.Get(); }
  IAI* ai() const { return context_.ai; }
  // Both the unit and the AI are there; else a warning, and the question answers false.
  bool HasUnitAndAI() const { return context_.IsComplete([this] { return ToString(); }); }

 private:
  UnitTaskContext context_;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Conditionals
