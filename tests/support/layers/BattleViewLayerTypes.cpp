// The battle screen's tests: the types up to the stages and the presentation, with the battle view's.
#include "game/LayerTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { RegisterBattleViewLayerTypes(registry); }

}  // namespace Vantorel::Testing
