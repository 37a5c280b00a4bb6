// The outside services' tests: the types up to the services.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { RegisterServicesLayerTypes(registry); }

}  // namespace Vantorel::Testing
