#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace Vantorel::Core::Attributes {
class IAttributesController;
}

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel::Core::Effects {

class IEffectTarget;

// What an ability does to the unit it hits. An ability builds one Effect per description and
// applies that same object on every hit; each application then runs on an object of its own
// (NewApplication), with its own actor, target, cancellation and encounter subscription, so
// that applications never cut each other short and one used in a later room still starts and
// finishes. The target is told of the application's object, which raises OnEffectStarted and
// OnEffectFinished once each for it; the configured effect it came from raises them too.
// Effects are always owned by std::shared_ptr.
class Effect : public std::enable_shared_from_this<Effect> {
 public:
  virtual ~Effect() = default;
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;

  Engine::Event<> OnEffectStarted;
  Engine::Event<> OnEffectFinished;

  // The effect's text in battle logs.
  virtual std::string ToString() const = 0;
  virtual bool IsBuffEffect() const = 0;
  virtual std::string Label() const = 0;

  // The only entry: a target that is an effect target, a valid target and alive is told of the
  // application and then affected; any other target is logged and left alone.
  void Apply(Entities::Entity* actor, Entities::Entity* target);
  // The same, with the actor's attribute table given: what an actor started (a projectile, an
  // area, the ticks of a bleed) may still land after the actor has gone, and its table as it
  // was keeps scaling those hits. `actor` is then null.
  void Apply(Entities::Entity* actor, const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
             Entities::Entity* target);

  // The attribute table of an entity that has one, else null.
  static std::shared_ptr<Attributes::IAttributesController> AttributesOf(Entities::Entity* entity);

  void SendEffectStartedEvent();
  void SendEffectFinishedEvent();

  // The configured effect an application's object came from; null for a configured effect.
  std::shared_ptr<Effect> ConfiguredEffect() const { return configured_.lock(); }

 protected:
  Effect() = default;

  // Acts on a target that passed Apply's checks; runs on the application's own object.
  virtual void SpecificApply(Entities::Entity* actor,
                             const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                             Entities::Entity* target) = 0;
  // A new object for one application, made from this effect's settings.
  virtual std::shared_ptr<Effect> NewApplication() const = 0;


 private:
  // Apply's checks with their log lines: the target as an effect target, or null.
  IEffectTarget* AcceptTarget(Entities::Entity* target) const;

  std::weak_ptr<Effect> configured_;
};

}  // namespace Vantorel::Core::Effects
