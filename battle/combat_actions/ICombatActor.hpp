#pragma once

#include <memory>
#include <vector>

#include "battle/teams/Teams.hpp"

namespace Vantorel::Core::CombatActions {

class CombatAction;
class ICombatAction;

// Something that fights with combat actions.
class ICombatActor {
 public:
  virtual ~ICombatActor() = default;

  virtual Units::Teams::Teams team() const = 0;
  // The action it would use next; null for an entity without actions.
  virtual std::shared_ptr<CombatAction> currentAction() const = 0;
  virtual std::vector<std::shared_ptr<ICombatAction>> GetPossibleActions() const = 0;
};

}  // namespace Vantorel::Core::CombatActions
