#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "battle/attributes/ICompoundAttributeController.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/teams/Teams.hpp"

namespace Vantorel::Core::CombatActions {

// A unit's combat actions in their configured order, with the one it uses next, and whether an
// action may be used given the unit's mana: a mana action only with full mana, any other always.
class CombatActionController {
 public:
  CombatActionController(std::vector<std::shared_ptr<CombatAction>> possibleActions,
                         std::shared_ptr<Attributes::ICompoundAttributeController> compoundAttributeController);

  // std::out_of_range for a unit without actions.
  std::shared_ptr<CombatAction> currentAction() const;
  // False for a unit that has none (a training dummy): it never acts.
  bool HasCombatActions() const { return !combatActions_.empty(); }
  std::size_t currentCombatActionIndex() const { return currentCombatActionIndex_; }
  void ResetCombatActionOrder();
  // The next action in order, wrapping round to the first; null (and the order left alone) for
  // a unit without actions.
  std::shared_ptr<CombatAction> ChangeCurrentCombatActionToNext();
  std::vector<std::shared_ptr<CombatAction>> GetAllPossibleActions() const { return combatActions_; }

  static bool IsCombatActionAvailableToUse(const CombatAction& action,
                                           const Attributes::ICompoundAttributeController& resourceController);
  bool IsCurrentCombatActionAvailableToUse() const;
  // The first action in order that may be used now, or null.
  std::shared_ptr<CombatAction> GetFirstAvailableCombatAction(
      const Attributes::ICompoundAttributeController& resourceController) const;
  bool ShouldForgetLastTargetWithCurrentAction() const;
  // Whether the board-units service has registered units of the team (false with no service).
  bool AreThereUnitsFromTeam(Units::Teams::Teams team) const;

 private:
  std::vector<std::shared_ptr<CombatAction>> combatActions_;
  std::size_t currentCombatActionIndex_ = 0;
  std::shared_ptr<Attributes::ICompoundAttributeController> resourceController_;
};

}  // namespace Vantorel::Core::CombatActions
