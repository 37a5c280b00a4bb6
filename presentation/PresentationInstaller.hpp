#pragma once

#include <memory>
#include <string>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/audio/AudioTypes.hpp"
#include "presentation/screen_flow/BackKeyAction.hpp"

namespace BrannicGames {
class ILogger;
namespace AssetBundleSimplified {
class BundleResourcesProvider;
}
namespace Database {
class IDatabaseProvider;
}
namespace Localization {
class ILocalization;
}
}  // namespace BrannicGames

namespace Vantorel {

// The screens' part of start-up: localisation, audio, and the screen flow with the back key.
class PresentationInstaller {
 public:
  PresentationInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    RegisterPresentationTypes(registry);
    RegisterAudioTypes(registry);
  }

  // Over the engine's localisation settings, which must exist already; registered, then set to
  // `language`.
  static Engine::Task<std::shared_ptr<BrannicGames::Localization::ILocalization>> InstallLocalization(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
      std::shared_ptr<BrannicGames::ILogger> logger, const std::string& defaultTable, const std::string& language);
  // Over the sound library at `soundLibraryAddress` in the content.
  static Engine::Task<void> InstallAudio(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                         std::shared_ptr<BrannicGames::ILogger> logger,
                                         const std::string& soundLibraryAddress);
  // The back-key service and the screen flow over the current scenes and content, with
  // `rootBackAction` as the first back-key action, and the object that forwards the device's back
  // key. The bundles the screen flow loads its scenes from are the caller's to keep for the run.
  static std::shared_ptr<BrannicGames::AssetBundleSimplified::BundleResourcesProvider> InstallScreenManagement(
      BackKeyAction rootBackAction);
};

}  // namespace Vantorel
