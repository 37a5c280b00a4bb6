// The battle screen's tests: the types up to the stages and the presentation, with the battle view's.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/persistence/DatabaseFramePacing.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) {
  RegisterBattleViewLayerTypes(registry);
  HoldDatabaseFramePacing();
}

}  // namespace Vantorel::Testing
