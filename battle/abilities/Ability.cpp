/*
 * Runs the steps that the kinds of ability share. Cast checks both entities and hands over to the
 * kind's Execute; Hit applies the effects and starts the chain ability. Events are raised around
 * these steps in a fixed order.
 */
#include "battle/abilities/Ability.hpp"

#include "app_core/logger/GameLogTags.hpp"
#include "battle/effects/Effect.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/entities/EntityExtension.hpp"
#include "battle/units/BoardUnit.hpp"

namespace Vantorel {

using Core::Entities::Entity;
using Core::Entities::EntityExtension;

Ability::Ability(Parts parts)
    : id_(std::move(parts.id)),
      effects_(std::move(parts.effects)),
      chainAbility_(std::move(parts.chainAbility)),
      viewMetadata_(std::move(parts.viewMetadata)) {}

Engine::Task<void> Ability::Cast(Engine::Ref<Entity> actor, Engine::Ref<Entity> target) {
  // The coroutine is static and takes the ability as a shared_ptr by value, so its frame keeps the
  // ability alive until the cast ends, even if every other owner lets go. This needs an ability
  // owned by a shared_ptr.
  return CastRoutine(shared_from_this(), std::move(actor), std::move(target));
}

Engine::Task<void> Ability::CastRoutine(std::shared_ptr<Ability> self, Engine::Ref<Entity> actor,
                                        Engine::Ref<Entity> target) {
  Entity* caster = actor.Get();
  Entity* aimedAt = target.Get();
  // The names as they were at the start of the cast, for its log line (when it is written).
  const bool logged = Core::Units::BoardUnit::WillLogBoardUnitAction(BrannicGames::GameLogTags::ABILITY);
  const std::string actorName = logged ? EntityExtension::GetName(caster) : std::string();
  const std::string targetName = logged ? EntityExtension::GetName(aimedAt) : std::string();
  if (!(caster && caster->IsAlive() && aimedAt && aimedAt->IsAlive())) {
    if (logged) {
      Core::Units::BoardUnit::LogBoardUnitAction(BrannicGames::GameLogTags::ABILITY, actorName, targetName,
                                                 "FAILED cast", self->id_);
    }
    co_return;
  }
  if (logged) {
    Core::Units::BoardUnit::LogBoardUnitAction(BrannicGames::GameLogTags::ABILITY, actorName, targetName, "cast",
                                               self->id_);
  }
  // Raised after the alive check and before Execute, so listeners hear only of casts that go
  // ahead.
  self->onCast_.Invoke();
  Engine::Task<void> execution = self->Execute(actor, target);
  co_await execution;
}

// Looks the attributes up at the moment of the hit; a hit that lands later passes in a table it
// took earlier.
void Ability::Hit(Entity* actor, Entity* target) { Hit(actor, Core::Effects::Effect::AttributesOf(actor), target); }

void Ability::Hit(Entity* actor, const std::shared_ptr<Core::Attributes::IAttributesController>& actorAttributes,
                  Entity* target) {
  onHit_.Invoke();
  for (const auto& effect : effects_) effect->Apply(actor, actorAttributes, target);
  onApplyEffects_.Invoke();
  if (chainAbility_) {
    onCastChainAbility_.Invoke();
    // The chained cast makes its own alive check, so if the effects above killed the target,
    // OnCastChainAbility is still raised but the cast ends as a failed one.
    chainAbility_->Cast(Engine::Ref<Entity>(actor), Engine::Ref<Entity>(target)).Forget();
  }
}

}  // namespace Vantorel
