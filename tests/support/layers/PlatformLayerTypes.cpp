// The engine's tests: the engine's own types and nothing of the game.
#include "platform/runtime/PlatformTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { Engine::RegisterPlatformTypes(registry); }

}  // namespace Vantorel::Testing
