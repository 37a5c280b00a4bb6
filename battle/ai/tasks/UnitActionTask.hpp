#pragma once

#include <string>

#include "battle/ai/tasks/UnitTaskContext.hpp"
#include "battle/graph/ActionTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks::Actions {

// The base of the unit's actions in sequence nodes: reads the unit and its AI from the graph's
// extra data. The tasks have no designer fields.
class UnitActionTask : public ActionTask {
 public:
  void Init(const ReflectionDataDictionary& reflectionData, const ExtraDataDictionary& extraData) override;
  // The task's short name, e.g. ForgetLastTarget.
  std::string ToString() const override;

 protected:
  BoardUnit* boardUnit() const { return context_.boardUnit.Get(); }
  IAI* ai() const { return context_.ai; }
  // Both the unit and the AI are there; else a warning, and the action does nothing.
  bool HasUnitAndAI() const { return context_.IsComplete([this] { return ToString(); }); }

 private:
  UnitTaskContext context_;
};

}  // namespace Vantorel::Core::Units::AI::Tasks::Actions
