// The whole-game tests (start-up, the executable, the shipped content): exactly the executable's
// registrations.
#include "game/GameTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  RegisterGameTypes(registry);
  HoldDatabaseFramePacing();
}

}  // namespace Vantorel::Testing
