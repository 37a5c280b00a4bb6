/*
 * Gives the registry a content name for each of the application core's types and, for some of
 * them, named operations bound to member functions. It runs straight through once per call and
 * keeps no state; the registry passed in receives everything. The headers above are needed because
 * each entry names its class as a template argument, and some also take the address of a method.
 */
#include "app_core/AppCoreTypes.hpp"

#include "app_core/async_tools/WaitInstructionAwaiterComponent.hpp"
#include "app_core/build_setup/BuildConfig.hpp"
#include "app_core/build_setup/StopTasksOnEditor.hpp"
#include "app_core/display/SpriteRendererBlink.hpp"
#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "app_core/feedbacks/WaitForExternalTrigger.hpp"
#include "app_core/feedbacks/WaitForMultipleDelays.hpp"
#include "app_core/feedbacks/WaitForScene.hpp"
#include "app_core/feedbacks/debug_actions/EditorPause.hpp"
#include "app_core/feedbacks/debug_actions/Logger.hpp"
#include "app_core/game_states/SubscribeOnGameState.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "app_core/package_versions/PackageVersionAccess.hpp"
#include "app_core/template_leftovers/FontController.hpp"
#include "app_core/template_leftovers/FontManager.hpp"
#include "app_core/template_leftovers/LowerHudManager.hpp"
#include "app_core/template_leftovers/WarpTextTool.hpp"
#include "app_core/template_leftovers/ModularMechanic.hpp"
#include "app_core/utilities/ApplicationQuitSafeGuard.hpp"
#include "app_core/utilities/DeviceSettingsSetupper.hpp"

namespace Vantorel {

void RegisterAppCoreTypes(Engine::TypeRegistry& registry) {
  // The string is the name given to the registry and is separate from the C++ name. Renaming or
  // moving a class leaves it as it is, while changing the string affects content that uses the old
  // name.
  registry.Register<BrannicGames::LoggerConfig>("LoggerConfig");
  registry.Register<BrannicGames::BuildSetuper::Runtime::BuildConfig>("BuildConfig");
  registry.Register<BrannicGames::PackageVersionAccess>("PackageVersionAccess");
  registry.Register<Mvp::ModularMechanic>("ModularMechanic");
  registry.Register<BrannicGames::FontManager>("FontManager");
  registry.Register<BrannicGames::FontController>("FontController");
  registry.Register<BrannicGames::WarpTextTool>("WarpTextTool");
  registry.Register<DesignSystem::LowerHudManager>("LowerHudManager");

  registry.Register<FeedbackSystem::FeedbackGroup>("FeedbackGroup");
  // The chained call adds an operation to the type just registered: "Continue" is bound to the
  // Continue method. Entries without such a chain get no operation here.
  registry.Register<FeedbackSystem::WaitForExternalTrigger>("WaitForExternalTrigger")
      .Operation("Continue", &FeedbackSystem::WaitForExternalTrigger::Continue);
  registry.Register<FeedbackSystem::WaitForMultipleDelays>("WaitForMultipleDelays");
  registry.Register<FeedbackSystem::WaitForScene>("WaitForScene");
  // Registered under a qualified name, unlike the other entries, which use the bare class name;
  // "Logger" alone is not registered here.
  registry.Register<FeedbackSystem::DebugActions::Logger>("FeedbackSystem.DebugActions.Logger")
      .Operation("Log", &FeedbackSystem::DebugActions::Logger::Log);
  registry.Register<FeedbackSystem::DebugActions::EditorPause>("EditorPause")
      .Operation("Pause", &FeedbackSystem::DebugActions::EditorPause::Pause);
  registry.Register<SubscribeOnGameState>("SubscribeOnGameState");
  registry.Register<ApplicationQuitSafeGuard>("ApplicationQuitSafeGuard");
  registry.Register<DeviceSettingsSetupper>("DeviceSettingsSetupper");
  registry.Register<BrannicGames::BuildSetuper::Runtime::StopTasksOnEditor>("StopTasksOnEditor");
  registry.Register<BrannicGames::AsyncTools::WaitInstructionAwaiterComponent>("WaitInstructionAwaiterComponent");
  registry.Register<Core::SpriteRendererBlink>("SpriteRendererBlink");
}

}  // namespace Vantorel
