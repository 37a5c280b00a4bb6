#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel {
class AbilityEntity;
}

namespace Vantorel::View::Abilities {

// A view on an ability entity's object: once the entity is set up it listens for its end and
// sets itself up.
class AbilityView : public Engine::Behaviour {
 public:
  AbilityEntity* abilityEntity() const { return abilityEntity_.Get(); }
  virtual void Setup() = 0;
  virtual void HandleOnAbilityFinish() = 0;

 protected:
  void Awake() override;

 private:
  static Engine::Task<void> AwaitEntity(Engine::OwnerRef<AbilityView> self, Engine::Task<void> setUp);
  Engine::Ref<AbilityEntity> abilityEntity_;
};

// Gives an ability entity its visual under this view's object. With an overtime in its
// metadata the view (and the visual) leaves the entity when it ends and goes that much game
// time later, so the visual's last effects can play out.
//
//   {"$type": "AbilityEntityView"}
class AbilityEntityView final : public AbilityView {
 public:
  void Setup() override;
  void HandleOnAbilityFinish() override;

 private:
  static Engine::Task<void> MakeVisual(Engine::OwnerRef<AbilityEntityView> self);
  static Engine::Task<void> Outlive(Engine::OwnerRef<AbilityEntityView> self, int milliseconds, Engine::CancellationToken token);
};

}  // namespace Vantorel::View::Abilities
