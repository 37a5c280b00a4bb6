#pragma once

#include <utility>

#include "app_core/metadata/Metadata.hpp"
#include "battle/teams/Teams.hpp"
#include "platform/async/Task.hpp"

namespace Engine {
class Transform;
}

namespace Vantorel::View::Abilities {

class AbilityVisual;

// Makes the visual of an ability entity from its view metadata and the caster's team.
class IAbilityViewService {
 public:
  virtual ~IAbilityViewService() = default;
  // (false, null) without a parent; fails for an id without a template.
  virtual Engine::Task<std::pair<bool, AbilityVisual*>> TryInstantiateAbilityVisualAsync(
      const System::Metadata::Metadata& viewMetadata, Core::Units::Teams::Teams team, Engine::Transform* parent) = 0;
};

}  // namespace Vantorel::View::Abilities
