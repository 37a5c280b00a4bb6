#include "meta_view/MetaViewTypes.hpp"

#include "meta_view/loading/LoadingView.hpp"
#include "meta_view/settings/PauseGameplayButtonView.hpp"
#include "meta_view/settings/PausePopupView.hpp"
#include "meta_view/settings/SettingsPopupView.hpp"
#include "meta_view/startup/GameInitializationView.hpp"

namespace Vantorel {

void RegisterMetaViewTypes(Engine::TypeRegistry& registry) {
  // Start-up, loading, settings and pause.
  registry.Register<View::GameInitialization::GameInitializationView>("GameInitializationView");
  registry.Register<View::Loading::LoadingView>("LoadingView");
  registry.Register<View::Settings::SettingsPopupView>("SettingsPopupView");
  registry.Register<View::Settings::PausePopupView>("PausePopupView");
  registry.Register<View::Settings::PauseGameplayButtonView>("PauseGameplayButtonView");
}

}  // namespace Vantorel
