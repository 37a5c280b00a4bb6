#include "presentation/PresentationTypes.hpp"

#include "presentation/screen_flow/BackKeyTrigger.hpp"
#include "presentation/screen_flow/SceneStackManagerConfig.hpp"
#include "presentation/screen_flow/StackableScreenConfig.hpp"

namespace Vantorel {

void RegisterPresentationTypes(Engine::TypeRegistry& registry) {
  registry.Register<BrannicGames::ScreenFlow::StackableScreenConfig>("StackableScreenConfig");
  registry.Register<BrannicGames::ScreenFlow::SceneStackManagerConfig>("SceneStackManagerConfig");
  registry.Register<BrannicGames::ScreenFlow::BackKeyService::BackKeyTrigger>("BackKeyTrigger");
}

}  // namespace Vantorel
