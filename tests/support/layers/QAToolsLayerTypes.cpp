// The QA tools' tests: every subsystem's types.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { RegisterQAToolsLayerTypes(registry); }

}  // namespace Vantorel::Testing
