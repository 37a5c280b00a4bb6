#pragma once

#include <memory>

namespace Vantorel::Core::Entities {
class Entity;
}

namespace Vantorel {

class AbilityEntity;
class EntityHitCheckStrategy;
class EntityLifetimeStrategy;
class EntityMovementStrategy;
struct AbilityEntityArgs;

// The strategies an ability entity is driven by, of the kinds its args name. An unknown kind is
// logged under "Entity" and the default used.
class EntityStrategyFactory {
 public:
  EntityStrategyFactory() = delete;

  static std::unique_ptr<EntityLifetimeStrategy> Lifetime(const AbilityEntityArgs& args, AbilityEntity& entity);
  static std::unique_ptr<EntityMovementStrategy> Movement(const AbilityEntityArgs& args, AbilityEntity& entity,
                                                          Core::Entities::Entity* target);
  static std::unique_ptr<EntityHitCheckStrategy> HitCheck(const AbilityEntityArgs& args, AbilityEntity& entity,
                                                          Core::Entities::Entity* actor,
                                                          Core::Entities::Entity* originalTarget);
};

}  // namespace Vantorel
