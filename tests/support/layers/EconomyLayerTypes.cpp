// The economy's tests: the types up to the economy, and the view metadata the shipped abilities load.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"
#include "tests/support/layers/AbilityViewMetadataType.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  HoldDatabaseFramePacing();
  RegisterEconomyLayerTypes(registry);
  RegisterAbilityViewMetadata(registry);
}

}  // namespace Vantorel::Testing
