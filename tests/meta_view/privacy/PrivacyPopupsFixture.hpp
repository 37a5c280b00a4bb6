#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"
#include "tests/meta_view/privacy/StackScreenFlow.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/analytics/RecordingAnalytics.hpp"

namespace Vantorel::Testing::PrivacyViews {

// The game's own popup scenes (bundle "qv-privacy-popups") over a screen flow without scenes
// whose screen is "GameplayScreen", with the consent service over a save file in a temp folder
// (texts "<table>/<key>"), persistent data for the first-time steps, and start-up finished.
class PrivacyPopupsFixture : public ::testing::Test {
 protected:
  PrivacyPopupsFixture();
  ~PrivacyPopupsFixture() override;

  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 100) {
    if (host.StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    return task.GetResult();
  }
  // Loads a popup's scene next to the open ones, as the screen flow does when it pushes it.
  Engine::Scene LoadPopupScene(const std::string& sceneName);
  // The button on the object of that name in the loaded scenes.
  Engine::Button* ButtonNamed(const std::string& objectName);
  void Click(const std::string& objectName);
  BrannicGames::PrivacyPolicy::ConsentStatus StoredConsent() { return Await(gdpr->GetConsent()); }

  ScopedGameServices services;
  TempFolder folder;
  Engine::ScopedLogCapture log;
  EngineHost host;
  std::shared_ptr<StackScreenFlow> flow = std::make_shared<StackScreenFlow>();
  std::shared_ptr<BrannicGames::Database::DatabaseProvider> provider;
  std::shared_ptr<BrannicGames::PersistentData> persistentData;
  std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> gdpr;

 private:
  std::shared_ptr<Engine::AssetBundle> popups;
};

}  // namespace Vantorel::Testing::PrivacyViews
