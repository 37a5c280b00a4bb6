/*
 * Runs the common part of applying any effect and leaves the actual change to SpecificApply. The
 * configured effect acts as a template: each Apply checks the target, makes a separate application
 * with NewApplication, links it back and runs it. Through that link, start and finish events
 * raised by an application also reach the handlers of the configured effect.
 */
#include "battle/effects/Effect.hpp"

#include <stdexcept>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/attributes/IHasAttributes.hpp"
#include "battle/effects/IEffectTarget.hpp"
#include "battle/entities/Entity.hpp"
#include "battle/entities/EntityExtension.hpp"
#include "battle/locator/BattleServices.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Effects {

void Effect::Apply(Entities::Entity* actor, Entities::Entity* target) { Apply(actor, AttributesOf(actor), target); }

void Effect::Apply(Entities::Entity* actor, const std::shared_ptr<Attributes::IAttributesController>& actorAttributes,
                   Entities::Entity* target) {
  IEffectTarget* effectTarget = AcceptTarget(target);
  if (!effectTarget) return;
  // shared_from_this below needs a shared owner; testing first gives an error that names the
  // effect. A refused target returns earlier, so it never gets this far.
  if (weak_from_this().expired()) {
    throw std::logic_error("Effects must be owned by std::shared_ptr to be applied: " + ToString());
  }
  std::shared_ptr<Effect> application = NewApplication();
  // The link must be set before the next two calls, or events raised during them would miss the
  // configured effect.
  application->configured_ = std::const_pointer_cast<Effect>(shared_from_this());
  // The target hears of the application before its change takes place.
  effectTarget->HasBeenAffectedBy(actor, *application);
  application->SpecificApply(actor, actorAttributes, target);
}

// Gives null for a null entity or one without attributes, leaving it to SpecificApply to decide
// whether that matters.
std::shared_ptr<Attributes::IAttributesController> Effect::AttributesOf(Entities::Entity* entity) {
  auto* owner = dynamic_cast<Attributes::IHasAttributes*>(entity);
  return owner ? owner->AttributesController() : nullptr;
}

IEffectTarget* Effect::AcceptTarget(Entities::Entity* target) const {
  auto* effectTarget = dynamic_cast<IEffectTarget*>(target);
  // A cast from null yields null, so a null target is refused here before IsValidTarget is called
  // on it.
  if (!effectTarget || !target->IsValidTarget()) {
    BattleServices::Logger()->Log(BrannicGames::GameLogTags::EFFECT, [&] {
      return Engine::Format("Trying to apply effect '{0}' to INVALID target '{1}'", ToString(),
                            Entities::EntityExtension::GetName(target));
    });
    return nullptr;
  }
  if (!target->IsAlive()) {
    BattleServices::Logger()->Log(BrannicGames::GameLogTags::EFFECT, [&] {
      return Engine::Format("Trying to apply effect '{0}' to a '{1}'", ToString(),
                            Entities::EntityExtension::GetName(target));
    });
    return nullptr;
  }
  return effectTarget;
}

void Effect::SendEffectStartedEvent() {
  // Keeps the configured effect alive while its handlers run, in case one of them drops it.
  std::shared_ptr<Effect> configured = configured_.lock();
  OnEffectStarted.Invoke();
  // The application's own handlers run first. An effect that is not linked to a configured one, or
  // whose configured one is gone, raises just its own event.
  if (configured) configured->OnEffectStarted.Invoke();
}

void Effect::SendEffectFinishedEvent() {
  // Held for the same reason as in SendEffectStartedEvent: a finish handler may release the last
  // other owner.
  std::shared_ptr<Effect> configured = configured_.lock();
  OnEffectFinished.Invoke();
  if (configured) configured->OnEffectFinished.Invoke();
}

}  // namespace Vantorel::Core::Effects
