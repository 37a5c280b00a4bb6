#pragma once

#include <memory>

#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace System::Metadata {
class Metadata;
}

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel {

// What a combat action does when it lands: hit the target, spawn an entity that hits later, or
// move the caster or the target. The views watch its events.
class IAbility {
 public:
  virtual ~IAbility() = default;

  virtual Engine::Event<>& OnCast() = 0;
  virtual Engine::Event<>& OnHit() = 0;
  virtual Engine::Event<>& OnApplyEffects() = 0;
  virtual Engine::Event<>& OnCastChainAbility() = 0;
  // Casts at the target; completes when the ability's own work is done (hits of spawned
  // entities come later). The handles may read as absent by the time the cast goes on.
  virtual Engine::Task<void> Cast(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) = 0;
  // Presentation data handed to the views untouched.
  virtual std::shared_ptr<System::Metadata::Metadata> ViewMetadata() const = 0;
};

}  // namespace Vantorel
