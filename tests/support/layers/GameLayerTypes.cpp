// The whole-game tests (start-up, the executable, the shipped content): exactly the executable's
// registrations.
#include "game/GameTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { RegisterGameTypes(registry); }

}  // namespace Vantorel::Testing
