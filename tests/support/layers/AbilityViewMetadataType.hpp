#pragma once

#include "battle_view/units/AbilityViewMetadata.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::Testing {

// Each of the battle's shipped abilities loads its look and sounds with it (Abilities/Views/): a
// type of the battle view, named by the content of the layers below it. The economy's program
// registers it, with its one source built in (tests/support/CMakeLists.txt), to load the shipped
// unit cards without linking the battle view.
inline void RegisterAbilityViewMetadata(Engine::TypeRegistry& registry) {
  registry.Register<View::Abilities::AbilityViewMetadata>("AbilityViewMetadata");
}

}  // namespace Vantorel::Testing
