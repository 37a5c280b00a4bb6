/*
 * Plays the sounds of a board unit, partly from its events and partly on request. Setup subscribes
 * to casts, executions and special movement, and queues one clean-up that OnDestroy runs. Cast and
 * execution sounds come from the metadata of the action's ability, the movement sounds from this
 * component's own fields.
 */
#include "battle_view/units/BoardUnitSFXManager.hpp"

#include "battle/units/BoardUnit.hpp"
#include "battle_view/units/AbilitySounds.hpp"

namespace Vantorel::View::FX {

void BoardUnitSFXManager::Setup(Core::Units::BoardUnit& boardUnit) {
  Engine::Ref<Core::Units::BoardUnit> unit(&boardUnit);
  auto cast = [](const Action& action) { TryPlayCastSFX(action); };
  auto execution = [](const Action& action) { TryPlayExecutionSFX(action); };
  // The handlers are plain lambdas with no owner key, so each returned subscription is kept to
  // remove exactly that handler later.
  const auto basicCast = boardUnit.OnBasicCastAction.Add(cast);
  const auto skillCast = boardUnit.OnSkillCastAction.Add(cast);
  const auto basicExecution = boardUnit.OnBasicExecutionAction.Add(execution);
  const auto skillExecution = boardUnit.OnSkillExecutionAction.Add(execution);
  // Captures this, so it has to be off the unit before this manager goes; the clean-up below sees
  // to that.
  const auto movementBegin = boardUnit.OnSpecialMovementBegin.Add([this] { PlayAudio(specialMovementBeginSFX, true); });
  const auto movementEnd = boardUnit.OnSpecialMovementEnd.Add([this] { PlayAudio(specialMovementEndSFX, true); });
  onDestroy_.push_back([unit, basicCast, skillCast, basicExecution, skillExecution, movementBegin, movementEnd] {
    auto* live = unit.Get();
    // A destroyed unit has taken its events along, so the removals are skipped.
    if (!live) return;
    live->OnBasicCastAction.Remove(basicCast);
    live->OnSkillCastAction.Remove(skillCast);
    live->OnBasicExecutionAction.Remove(basicExecution);
    live->OnSkillExecutionAction.Remove(skillExecution);
    live->OnSpecialMovementBegin.Remove(movementBegin);
    live->OnSpecialMovementEnd.Remove(movementEnd);
  });
}

// Static, and driven by the action alone: an action whose lookup yields no metadata stays silent.
void BoardUnitSFXManager::TryPlayCastSFX(const Action& combatAction) {
  if (auto metadata = Abilities::AbilityViewMetadataOf(combatAction)) PlayAudio(metadata->onCastSFX, true);
}

void BoardUnitSFXManager::TryPlayExecutionSFX(const Action& combatAction) {
  if (auto metadata = Abilities::AbilityViewMetadataOf(combatAction)) PlayAudio(metadata->onExecutionSFX, true);
}

void BoardUnitSFXManager::OnDestroy() {
  // Moved out first, so the loop runs over a list that no action can change.
  auto actions = std::move(onDestroy_);
  onDestroy_.clear();
  for (auto& action : actions) action();
}

void BoardUnitSFXManager::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("deathSFX", deathSFX);
  fields.Read("summonSFX", summonSFX);
  fields.Read("mergeSFX", mergeSFX);
  fields.Read("specialMovementBeginSFX", specialMovementBeginSFX);
  fields.Read("specialMovementEndSFX", specialMovementEndSFX);
}

}  // namespace Vantorel::View::FX
