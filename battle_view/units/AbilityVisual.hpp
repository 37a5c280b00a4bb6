#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/WiredEvent.hpp"
#include "battle_view/units/SFXManager.hpp"

#include <memory>

#include "platform/events/Event.hpp"

namespace Vantorel {
class Ability;
class AbilityEntity;
}

namespace Vantorel::View::Abilities {

// Turns an ability entity's events into the wired events of its visual template, so its
// effects and animations play without code.
class AbilityEventEmitter final : public Engine::Behaviour {
 public:
  Engine::WiredEvent<> onAbilityCast, onAbilityExecution, onHitTarget, onHitCheck, onAbilityEnd;

  void Setup(AbilityEntity& abilityEntity);
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<AbilityEntity> abilityEntity_;
  // The ability outlives its entities (it casts again), so its subscription is dropped by hand
  // even when the entity goes in the same frame as this emitter.
  std::weak_ptr<Ability> ability_;
  Engine::Subscription castSubscription_;
};

// The hit sounds of an ability entity, as its ability's view metadata names them.
class AbilitySFXManger final : public FX::SFXManager {
 public:
  void Setup(AbilityEntity& abilityEntity);

 protected:
  void OnDestroy() override;

 private:
  void PlayHitSound(bool hitCheck);
  Engine::Ref<AbilityEntity> abilityEntity_;
};

// The root of an ability's visual template.
//
//   {"$type": "AbilityVisual", "eventEmitter": {"$id": 2}, "sfxManger": {"$id": 3}}
class AbilityVisual final : public Engine::Behaviour {
 public:
  // Scales the visual to the entity's hit area (z 0) and sets up both parts.
  void Setup(AbilityEntity& abilityEntity);
  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<AbilityEventEmitter> eventEmitter_;
  Engine::Ref<AbilitySFXManger> sfxManger_;
};

}  // namespace Vantorel::View::Abilities
