// The outside services' tests: the types up to the services.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  RegisterServicesLayerTypes(registry);
  HoldDatabaseFramePacing();
}

}  // namespace Vantorel::Testing
