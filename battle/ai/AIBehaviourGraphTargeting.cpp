// The AI's target: whether the current one can be acted upon, and how a new one is chosen.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/ai/AIBehaviourGraph.hpp"
#include "battle/ai/VectorHelper.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/combat_actions/TargetingLogic.hpp"
#include "battle/graph/NotImplementedException.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::CoreGameplay {

using Core::Attributes::AttributeType;
using Core::CombatActions::CombatAction;
using Core::CombatActions::TargetingLogic;
using Core::Units::CalculatedAttributeType;
using Core::Units::TargetingAttributeScope;
using Core::Units::TargetingPreference;
using Core::Units::TargetingType;
using Core::Units::AI::VectorHelper;

namespace {

// Turns an enum value into its number, so an error message can still show a value that matches
// none of the enumerators.
template <class E>
std::string NumberOf(E value) {
  return std::to_string(static_cast<long long>(value));
}

}  // namespace

// Judges the held target for this action without changing any state. The unit and target must both
// still exist, the target must be valid, its team must be the one this action aims at, and it must
// be within cast range.
bool AIBehaviourGraph::IsCurrentTargetPossibleToActUpon(const CombatAction& combatAction) const {
  BoardUnit* unit = Unit();
  BoardUnit* target = currentTarget_.Get();
  if (!unit || !target || !target->IsValidTarget()) return false;
  // The wanted team is worked out from the acting unit's own team and the action given, so a
  // target picked for one action can fail here for another that aims at a different team.
  if (target->team() != combatAction.TargetingLogic().GetTargetTeam(unit->team())) return false;
  // The range is inclusive: with a cast range of 2 and a distance of exactly 2, the test is 4 <= 4
  // and passes.
  return VectorHelper::IsDistanceLessThanRange(unit->GetLogicPosition(), target->GetLogicPosition(),
                                               combatAction.CastRange());
}

// On success the new target is both stored in the AI and handed out through chosenTarget. Returns
// false when the unit is gone or the service lists no candidates.
bool AIBehaviourGraph::TrySearchForNewTarget(const CombatAction& combatAction, Engine::Ref<BoardUnit>& chosenTarget) {
  // Both handles are cleared before anything can fail, so a false return or an exception leaves no
  // old target behind.
  currentTarget_.Reset();
  chosenTarget.Reset();
  BoardUnit* unit = Unit();
  if (!unit) return false;

  const TargetingLogic logic = combatAction.TargetingLogic();
  switch (logic.targetingType) {
    case TargetingType::Self:
      currentTarget_ = Engine::Ref<BoardUnit>(unit);
      chosenTarget = currentTarget_;
      return true;
    case TargetingType::Unit: {
      auto service = ServiceLocator::GameServices::GetService<Core::Units::IBoardUnitsService>();
      if (!service) throw std::logic_error("[" + UnitName() + "] cannot search a target: there is no board-units service");
      const std::vector<BoardUnit*> candidates = service->GetTeamUnits(logic.GetTargetTeam(unit->team()), unit, true);
      // PickTarget needs at least one candidate: with none, its index would point into an empty
      // vector.
      if (candidates.empty()) return false;
      currentTarget_ = Engine::Ref<BoardUnit>(PickTarget(*unit, candidates, logic));
      chosenTarget = currentTarget_;
      return true;
    }
  }
  throw std::out_of_range("Combat Action's TargetingType {combatAction.TargetingType} is not expected");
}

// Scores each candidate and returns the one with the lowest or highest score. The list must not be
// empty or hold null pointers, as each entry is dereferenced.
AIBehaviourGraph::BoardUnit* AIBehaviourGraph::PickTarget(const BoardUnit& unit, const std::vector<BoardUnit*>& candidates,
                                                         const TargetingLogic& logic) const {
  std::vector<float> values;
  values.reserve(candidates.size());
  // Values stay in the order of the candidates, so a position in one is the same position in the
  // other. Scores of 4, 1, 1 with Min pick index 1, hence candidates[1].
  for (const BoardUnit* candidate : candidates) values.push_back(TargetingValue(unit, *candidate, logic));
  // Both give the first of equal values, so ties go to the candidate the service lists first.
  std::vector<float>::const_iterator picked;
  switch (logic.targetingPreference) {
    case TargetingPreference::Min:
      picked = std::min_element(values.begin(), values.end());
      break;
    case TargetingPreference::Max:
      picked = std::max_element(values.begin(), values.end());
      break;
    default:
      throw std::out_of_range("TargetingPreference " + NumberOf(logic.targetingPreference) + " is not expected");
  }
  return candidates[static_cast<size_t>(picked - values.begin())];
}

// The score means something only against others made with the same logic: its unit may be an
// attribute amount, a squared distance, a tier or a ratio.
float AIBehaviourGraph::TargetingValue(const BoardUnit& unit, const BoardUnit& candidate,
                                       const TargetingLogic& logic) const {
  switch (logic.targetingAttributeScope) {
    case TargetingAttributeScope::Attributes:
      return candidate.GetAttributeCurrentValue(logic.targetingAttributeType);
    case TargetingAttributeScope::Calculated:
      switch (logic.calculatedAttributeType) {
        case CalculatedAttributeType::Distance:
          // Left squared because only the order matters: offsets of (3, 4) and (6, 0) give 25 and
          // 36, which rank as 5 and 6 would.
          return (candidate.GetLogicPosition() - unit.GetLogicPosition()).sqrMagnitude();
        case CalculatedAttributeType::MergeTier:
          return static_cast<float>(candidate.Tier().ZeroBasedValue());
        // A ratio, not a number out of a hundred: 30 health of 120 gives 0.25, so Min prefers the
        // proportionally most wounded candidate, not the one with the least health.
        case CalculatedAttributeType::HealthPercentage:
          // Attribute reads never go below 0.01, so the division is always defined.
          return candidate.GetAttributeCurrentValue(AttributeType::HealthCurrent) /
                 candidate.GetAttributeCurrentValue(AttributeType::HealthMax);
      }
      // Reached when no inner case returned, that is, for a calculated attribute without a formula
      // above.
      throw NotImplementedException(Engine::Format("[{0}][{1}] not implemented in targeting logic", UnitName(),
                                                   Engine::EnumToString(logic.targetingAttributeScope)));
  }
  throw std::out_of_range("TargetingAttributeScope " + NumberOf(logic.targetingAttributeScope) + " is not expected");
}

}  // namespace Vantorel::CoreGameplay
