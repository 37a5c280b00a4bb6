// The persistence tests (and the time tests): the types up to persistence.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  RegisterPersistenceLayerTypes(registry);
  HoldDatabaseFramePacing();
}

}  // namespace Vantorel::Testing
