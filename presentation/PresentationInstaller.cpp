/*
 * Builds the localisation, audio and screen-flow services and registers them under their
 * interfaces through one shared declaration. The two asynchronous installers take the database and
 * logger from the caller and register only once creation has finished. The screen-flow installer
 * is synchronous and needs a current scene manager and content database to exist already.
 */
#include "presentation/PresentationInstaller.hpp"

#include <utility>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/core/SceneManager.hpp"
#include "presentation/audio/AudioService.hpp"
#include "presentation/audio/SoundLibrary.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BackKeyTrigger.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "presentation/views/localization/LocalizationService.hpp"

namespace Vantorel {
namespace {

constexpr int kAudioInitialPoolSize = 50;
constexpr int kAudioSnapshotHistory = 10;
constexpr const char* kStartSnapshot = "Default";

}  // namespace

// The first list matches the interfaces registered by the install methods below, the second the
// ones InstallLocalization and InstallAudio take as arguments; a newly installed service belongs
// in the first list too.
const ServiceLocator::InstallerDeclaration& PresentationInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // Built on the first call; the Register calls below all go through this one object.
  static const InstallerDeclaration declaration(
      "presentation",
      InstallerDeclaration::Types<BrannicGames::Localization::ILocalization, BrannicGames::IAudioService, IBackKeyService,
                                  BrannicGames::ScreenFlow::IScreenFlowController>(),
      InstallerDeclaration::Types<BrannicGames::ILogger, BrannicGames::Database::IDatabaseProvider>());
  return declaration;
}

Engine::Task<std::shared_ptr<BrannicGames::Localization::ILocalization>> PresentationInstaller::InstallLocalization(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::ILogger> logger, const std::string& defaultTable, const std::string& language) {
  std::shared_ptr<BrannicGames::Localization::LocalizationService> localization =
      co_await BrannicGames::Localization::LocalizationService::Create(databaseProvider, logger, defaultTable, {});
  Declaration().Register<BrannicGames::Localization::ILocalization>(localization);
  localization->SetCurrentLanguage(language);
  co_return localization;
}

Engine::Task<void> PresentationInstaller::InstallAudio(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::ILogger> logger, const std::string& soundLibraryAddress) {
  // The library is loaded first because the service makes its sound groups from it during Create.
  auto library = co_await Engine::ContentDatabase::Current()->LoadAssetAsync<BrannicGames::Configs::SoundLibrary>(
      soundLibraryAddress);
  std::shared_ptr<BrannicGames::IAudioService> audio = co_await BrannicGames::AudioService::Create(
      *databaseProvider, logger, library, kStartSnapshot, kAudioInitialPoolSize, kAudioSnapshotHistory);
  Declaration().Register<BrannicGames::IAudioService>(audio);
}

std::shared_ptr<BrannicGames::AssetBundleSimplified::BundleResourcesProvider> PresentationInstaller::InstallScreenManagement(
    BackKeyAction rootBackAction) {
  // The controller below receives this same instance, so code that looks up IBackKeyService shares
  // it with the screen flow.
  auto backKey = std::make_shared<BackKeyService>();
  Declaration().Register<IBackKeyService>(backKey);
  auto* scenes = Engine::SceneManager::Current();
  auto bundles = std::make_shared<BrannicGames::AssetBundleSimplified::BundleResourcesProvider>(
      *Engine::ContentDatabase::Current(), *scenes);
  // The stack is given the bundles by reference, without ownership; the returned pointer is what
  // keeps them alive.
  auto stack = std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(*bundles, *scenes);
  auto controller = std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, backKey);
  Declaration().Register<BrannicGames::ScreenFlow::IScreenFlowController>(controller);
  // The root action is in place before the trigger exists, so the first back key already has
  // something to run.
  controller->PushBackButtonAction(std::move(rootBackAction));
  BrannicGames::ScreenFlow::BackKeyService::BackKeyTrigger::CreateBackKeyTriggerObject(*scenes, controller);
  return bundles;
}

}  // namespace Vantorel
