// The QA tools' tests: every subsystem's types.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  RegisterQAToolsLayerTypes(registry);
  HoldDatabaseFramePacing();
}

}  // namespace Vantorel::Testing
