/*
 * Connects an ability entity to its visual template: battle events come in on the entity and its
 * ability, and go out as wired events and hit sounds. AbilityVisual::Setup scales the root and
 * passes the same entity to the emitter and the sound part, which subscribe separately. Both keep
 * the entity as a Ref that may become empty, and both take their handlers off again in OnDestroy.
 * The references between the parts come from Deserialize, so that has to run before Setup.
 */
#include "battle_view/units/AbilityVisual.hpp"

#include <stdexcept>

#include "battle/abilities/Ability.hpp"
#include "battle/abilities/EntitySpawnAbility.hpp"
#include "battle/abilities/ability_entities/AbilityEntity.hpp"
#include "battle_view/units/AbilityViewMetadata.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::View::Abilities {

// The cast is an event of the ability, while warm-up, hits and finish are events of the entity, so
// handlers go to two objects with different lifetimes. An entity without an ability still gets its
// four handlers, and onAbilityCast then stays silent.
void AbilityEventEmitter::Setup(AbilityEntity& abilityEntity) {
  abilityEntity_ = Engine::Ref<AbilityEntity>(&abilityEntity);
  if (auto* ability = abilityEntity.Ability()) {
    ability_ = ability->weak_from_this();
    Engine::Ref<AbilityEventEmitter> self(this);
    // The handler holds a Ref and not this, so a cast that arrives once the emitter is gone finds
    // an empty Ref and does nothing.
    castSubscription_ = ability->OnCast().Add([self] {
      if (auto* emitter = self.Get()) emitter->onAbilityCast.Invoke();
    });
  }
  abilityEntity.OnWarmupEnded.Add(Engine::HandlerKey::FromOwner(this), [this] { onAbilityExecution.Invoke(); });
  // The hit target and the check's number are dropped, because the wired events take no arguments.
  abilityEntity.OnHitTarget.Add(Engine::HandlerKey::FromOwner(this), [this](Core::Entities::Entity*) { onHitTarget.Invoke(); });
  abilityEntity.OnHitCheck.Add(Engine::HandlerKey::FromOwner(this), [this](int) { onHitCheck.Invoke(); });
  abilityEntity.OnFinish.Add(Engine::HandlerKey::FromOwner(this), [this] { onAbilityEnd.Invoke(); });
}

void AbilityEventEmitter::OnDestroy() {
  // Comes before the entity check, as the early return below would otherwise skip it. When the
  // ability is already gone, lock() gives null and there is nothing to remove.
  if (auto ability = ability_.lock()) ability->OnCast().Remove(castSubscription_);
  auto* entity = abilityEntity_.Get();
  if (!entity) return;
  entity->OnWarmupEnded.RemoveAllOf(this);
  entity->OnHitTarget.RemoveAllOf(this);
  entity->OnHitCheck.RemoveAllOf(this);
  entity->OnFinish.RemoveAllOf(this);
}

void AbilityEventEmitter::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("onAbilityCast", onAbilityCast);
  fields.Read("onAbilityExecution", onAbilityExecution);
  fields.Read("onHitTarget", onHitTarget);
  fields.Read("onHitCheck", onHitCheck);
  fields.Read("onAbilityEnd", onAbilityEnd);
}

void AbilitySFXManger::Setup(AbilityEntity& abilityEntity) {
  abilityEntity_ = Engine::Ref<AbilityEntity>(&abilityEntity);
  abilityEntity.OnHitTarget.Add(Engine::HandlerKey::FromOwner(this), [this](Core::Entities::Entity*) { PlayHitSound(false); });
  abilityEntity.OnHitCheck.Add(Engine::HandlerKey::FromOwner(this), [this](int) { PlayHitSound(true); });
}

// The metadata is looked up at each hit through entity, ability and view metadata. A missing link,
// or metadata of another type, means no sound. A hit check (true) picks onHitCheckSFX, a hit on a
// target (false) picks onHitSFX.
void AbilitySFXManger::PlayHitSound(bool hitCheck) {
  auto* entity = abilityEntity_.Get();
  auto* ability = entity ? entity->Ability() : nullptr;
  auto metadata = ability ? std::dynamic_pointer_cast<AbilityViewMetadata>(ability->ViewMetadata()) : nullptr;
  if (metadata) PlayAudio(hitCheck ? metadata->onHitCheckSFX : metadata->onHitSFX, true);
}

void AbilitySFXManger::OnDestroy() {
  auto* entity = abilityEntity_.Get();
  if (!entity) return;
  entity->OnHitTarget.RemoveAllOf(this);
  entity->OnHitCheck.RemoveAllOf(this);
}

void AbilityVisual::Setup(AbilityEntity& abilityEntity) {
  const float scale = abilityEntity.Scale();
  // An entity scale of 1.5 gives a local scale of (1.5, 1.5, 0).
  transform().SetLocalScale({scale, scale, 0.0f});
  auto* emitter = eventEmitter_.Get();
  auto* sounds = sfxManger_.Get();
  // Both parts are checked before either is set up, so a template lacking one fails without
  // leaving handlers on the entity.
  if (!emitter || !sounds) throw std::logic_error("The ability visual '" + name() + "' needs its eventEmitter and sfxManger");
  emitter->Setup(abilityEntity);
  sounds->Setup(abilityEntity);
}

void AbilityVisual::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("eventEmitter", eventEmitter_);
  fields.Read("sfxManger", sfxManger_);
}

}  // namespace Vantorel::View::Abilities
