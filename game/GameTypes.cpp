#include "game/GameTypes.hpp"

#include "game/LayerTypes.hpp"
#include "game/startup/ServicesInitializer.hpp"

namespace Vantorel {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
  // The top layer brings every layer below it (game/LayerTypes.hpp).
  RegisterQAToolsLayerTypes(registry);
  registry.Register<ServicesInitializer::ServicesInitializer>("ServicesInitializer");
}

}  // namespace Vantorel
