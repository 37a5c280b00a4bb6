/*
 * Builds the services the privacy popups need and gives the tests their scene loading and button
 * clicks. The constructor works upwards from a database in the temp folder to persistent data and
 * the consent service, registers them with the screen flow, and only then marks start-up as
 * finished. Popup scenes are loaded from one bundle on demand.
 */
#include "tests/meta_view/privacy/PrivacyPopupsFixture.hpp"

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/SceneManager.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"

namespace Vantorel::Testing::PrivacyViews {

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR;
using BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR;
using ServiceLocator::GameServices;

PrivacyPopupsFixture::PrivacyPopupsFixture() {
  provider = std::make_shared<DatabaseProvider>("Data", folder / "Data.db", DataMigrationOptions::Ignore, false,
                                                MigrationVersions{"1.0.0", {}});
  // Creation is asynchronous, so Await steps the host's frames until it completes, and throws if
  // it takes too long.
  persistentData = Await(BrannicGames::PersistentData::Create(*provider));
  GameServices::RegisterService<BrannicGames::IPersistentData>(persistentData);
  gdpr = std::make_shared<PrivacyPolicyGDPR>(
      provider, [](const std::string& key, const std::string& table) { return table + "/" + key; },
      std::make_shared<Vantorel::Testing::Economy::RecordingAnalytics>(), std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig()),
      std::function<void()>{});
  GameServices::RegisterService<IPrivacyPolicyGDPR>(gdpr);
  GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
  GameServices::SetInitialized();
}

PrivacyPopupsFixture::~PrivacyPopupsFixture() {
  gdpr.reset();
  persistentData.reset();
}

Engine::Scene PrivacyPopupsFixture::LoadPopupScene(const std::string& sceneName) {
  // Loaded on first use and held by the fixture, so later scenes come from the same bundle.
  if (!popups) popups = host.Content().LoadBundle("qv-privacy-popups");
  return Await(host.Scenes().LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive));
}

Engine::Button* PrivacyPopupsFixture::ButtonNamed(const std::string& objectName) {
  for (Engine::Button* button : host.Scenes().FindObjectsOfType<Engine::Button>()) {
    if (button->gameObject().name() == objectName) return button;
  }
  // Throwing makes a misspelt or unloaded button fail the test with its name, so Click never gets
  // a null pointer.
  throw std::runtime_error("no button on an object named " + objectName);
}

void PrivacyPopupsFixture::Click(const std::string& objectName) {
  // Invokes the handler directly, with no pointer input or hit test, so a covered button would
  // still respond. The frames after it let work begun by the click move on.
  ButtonNamed(objectName)->onClick().Invoke();
  host.StepFrames(3);
}

}  // namespace Vantorel::Testing::PrivacyViews
