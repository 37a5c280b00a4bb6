// The meta screens' tests: every layer's types up to the meta view.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { RegisterMetaViewLayerTypes(registry); }

}  // namespace Vantorel::Testing
