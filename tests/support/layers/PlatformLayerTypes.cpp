// The engine's tests: the engine's own types and nothing of the game.
#include "platform/content/PlatformTypes.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

void RegisterLayerTypes(Engine::TypeRegistry& registry) { Engine::RegisterPlatformTypes(registry); }

}  // namespace Vantorel::Testing
