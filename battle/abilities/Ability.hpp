#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/metadata/Metadata.hpp"
#include "battle/combat_actions/IAbility.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::Core::Attributes {
class IAttributesController;
}

namespace Vantorel::Core::Effects {
class Effect;
}

namespace Vantorel {

// What every ability has: its id, its effects (one per description, made once and applied on
// every hit), its chain ability (made once, cast at the same target after every hit, not
// awaited), its view metadata and its events. An ability lives with its combat action, across
// rooms, and is always owned by std::shared_ptr.
class Ability : public IAbility, public std::enable_shared_from_this<Ability> {
 public:
  // What an ability is made of; AbilityFactory builds it from an AbilityConfig.
  struct Parts {
    std::string id;
    std::vector<std::shared_ptr<Core::Effects::Effect>> effects;
    std::shared_ptr<Ability> chainAbility;
    std::shared_ptr<System::Metadata::Metadata> viewMetadata;
  };

  ~Ability() override = default;
  Ability(const Ability&) = delete;
  Ability& operator=(const Ability&) = delete;

  Engine::Event<>& OnCast() override { return onCast_; }
  Engine::Event<>& OnHit() override { return onHit_; }
  Engine::Event<>& OnApplyEffects() override { return onApplyEffects_; }
  Engine::Event<>& OnCastChainAbility() override { return onCastChainAbility_; }

  // With both alive: logged as a cast, OnCast, then Execute awaited. Otherwise logged as a
  // failed cast and nothing else.
  Engine::Task<void> Cast(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override;
  std::shared_ptr<System::Metadata::Metadata> ViewMetadata() const override { return viewMetadata_; }

  // What the kind of ability does once cast.
  virtual Engine::Task<void> Execute(Engine::Ref<Core::Entities::Entity> actor,
                                     Engine::Ref<Core::Entities::Entity> target) = 0;
  // OnHit, every effect in order, OnApplyEffects; then, with a chain ability, OnCastChainAbility
  // and its cast at the same target, not awaited.
  virtual void Hit(Core::Entities::Entity* actor, Core::Entities::Entity* target);
  // The same with the actor's attribute table given, for hits that land after the actor may
  // have gone (see Effect::Apply).
  void Hit(Core::Entities::Entity* actor, const std::shared_ptr<Core::Attributes::IAttributesController>& actorAttributes,
           Core::Entities::Entity* target);

  const std::string& id() const { return id_; }
  const std::vector<std::shared_ptr<Core::Effects::Effect>>& effects() const { return effects_; }
  const std::shared_ptr<Ability>& chainAbility() const { return chainAbility_; }

 protected:
  explicit Ability(Parts parts);

 private:
  static Engine::Task<void> CastRoutine(std::shared_ptr<Ability> self, Engine::Ref<Core::Entities::Entity> actor,
                                        Engine::Ref<Core::Entities::Entity> target);

  std::string id_;
  std::vector<std::shared_ptr<Core::Effects::Effect>> effects_;
  std::shared_ptr<Ability> chainAbility_;
  std::shared_ptr<System::Metadata::Metadata> viewMetadata_;
  Engine::Event<> onCast_;
  Engine::Event<> onHit_;
  Engine::Event<> onApplyEffects_;
  Engine::Event<> onCastChainAbility_;
};

}  // namespace Vantorel
