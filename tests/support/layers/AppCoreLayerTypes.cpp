// The app core's tests: its types over the engine's.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { RegisterAppCoreLayerTypes(registry); }

}  // namespace Vantorel::Testing
