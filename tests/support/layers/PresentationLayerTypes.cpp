// The presentation's tests: the types up to the services, with the presentation's.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  RegisterPresentationLayerTypes(registry);
  HoldDatabaseFramePacing();
}

}  // namespace Vantorel::Testing
