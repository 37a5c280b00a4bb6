/*
 * Steps through a unit's ordered combat actions with a wrapping index and decides whether an
 * action can be used, given the state of the unit's resource controller. Searching for a usable
 * action does not move the index; only advancing or resetting does.
 */
#include "battle/units/CombatActionController.hpp"

#include <stdexcept>
#include <utility>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/IBoardUnitsService.hpp"

namespace Vantorel::Core::CombatActions {

CombatActionController::CombatActionController(
    std::vector<std::shared_ptr<CombatAction>> possibleActions,
    std::shared_ptr<Attributes::ICompoundAttributeController> compoundAttributeController)
    : combatActions_(std::move(possibleActions)), resourceController_(std::move(compoundAttributeController)) {}

std::shared_ptr<CombatAction> CombatActionController::currentAction() const {
  if (currentCombatActionIndex_ >= combatActions_.size()) {
    throw std::out_of_range("CombatActionController: the unit has no combat action at index " +
                            std::to_string(currentCombatActionIndex_));
  }
  return combatActions_[currentCombatActionIndex_];
}

void CombatActionController::ResetCombatActionOrder() { currentCombatActionIndex_ = 0; }

std::shared_ptr<CombatAction> CombatActionController::ChangeCurrentCombatActionToNext() {
  // Also keeps the modulo below from dividing by zero.
  if (combatActions_.empty()) return nullptr;
  // With three actions, index 1 becomes 2, and index 2 becomes 3 % 3 = 0.
  currentCombatActionIndex_ = (currentCombatActionIndex_ + 1) % combatActions_.size();
  return combatActions_[currentCombatActionIndex_];
}

bool CombatActionController::IsCombatActionAvailableToUse(const CombatAction& action,
                                                          const Attributes::ICompoundAttributeController& resourceController) {
  return !action.RequiresMana() || resourceController.IsFull();
}

bool CombatActionController::IsCurrentCombatActionAvailableToUse() const {
  // Checked first because currentAction throws for a unit without actions.
  if (!HasCombatActions()) return false;
  auto action = currentAction();
  if (!action->RequiresMana()) return true;
  // Without a resource controller a mana action is never available, while actions that need no
  // mana were already accepted above.
  return resourceController_ && resourceController_->IsFull();
}

// Searches from the start of the list, not from the current index, so an earlier usable action
// always wins over a later one.
std::shared_ptr<CombatAction> CombatActionController::GetFirstAvailableCombatAction(
    const Attributes::ICompoundAttributeController& resourceController) const {
  for (const auto& action : combatActions_) {
    if (IsCombatActionAvailableToUse(*action, resourceController)) return action;
  }
  return nullptr;
}

// Throws std::out_of_range for a unit without actions, so check HasCombatActions first.
bool CombatActionController::ShouldForgetLastTargetWithCurrentAction() const {
  return currentAction()->ForgetLastTarget();
}

bool CombatActionController::AreThereUnitsFromTeam(Units::Teams::Teams team) const {
  auto service = ServiceLocator::GameServices::GetService<Units::IBoardUnitsService>();
  return service && service->AreThereUnitsFromTeam(team);
}

}  // namespace Vantorel::Core::CombatActions
