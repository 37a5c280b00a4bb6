/*
 * Checks the label that shows the analytics user id and copies it to the clipboard on a touch. The
 * fixture stores an id, starts the analytics service and registers it, then builds the label and
 * its component. Each test steps frames around SetInitialized, because the text appears only once
 * start-up has finished, and then calls OnPointerDown directly to read the result from an
 * in-memory clipboard.
 */
#include <gtest/gtest.h>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/privacy/PlayerIdText.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/os/InMemoryClipboard.hpp"
#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::PrivacyViews {
namespace {

using ServiceLocator::GameServices;
using View::Firebase::PlayerIdText;

// A device that signed in to the analytics service in an earlier run, so its user id is known
// as soon as the back-end starts.
class PlayerIdTextTest : public ::testing::Test {
 protected:
  PlayerIdTextTest() {
    Engine::StoragePaths::SetPersistentDataPath(folder.Path());
    Engine::Sdk::FirebaseAuthSdk::Reset();
    // The id must be in the preferences before Initialize runs, since that is when the service
    // picks up an earlier sign-in.
    Engine::Preferences::SetString(Engine::Sdk::FirebaseAuthSdk::UserIdPreferenceKey, "anon-4711");
    analytics->Initialize();
    GameServices::RegisterService<BrannicGames::Firebase::FirebaseAnalytics>(analytics);
    auto* object = host.Scenes().CreateGameObject("PlayerId");
    // The object stays inactive while it is put together, so the component doesn't start running
    // before its playerIdText is set.
    object->SetActive(false);
    label = object->AddComponent<Engine::Text>();
    component = object->AddComponent<PlayerIdText>();
    component->playerIdText = label;
    object->SetActive(true);
  }
  ~PlayerIdTextTest() override {
    Engine::Sdk::FirebaseAuthSdk::Reset();
    Engine::StoragePaths::ResetPersistentDataPath();
  }

  TempFolder folder;
  ScopedGameServices services;
  EngineHost host;
  // Declared before useClipboard, which refers to it and so has to be destroyed first.
  Engine::InMemoryClipboard clipboard;
  Engine::ScopedClipboard useClipboard{clipboard};
  std::shared_ptr<BrannicGames::Firebase::FirebaseAnalytics> analytics =
      std::make_shared<BrannicGames::Firebase::FirebaseAnalytics>(std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig()));
  Engine::Text* label = nullptr;
  PlayerIdText* component = nullptr;
};

TEST_F(PlayerIdTextTest, ShowsThePrefixedIdAfterStartUpAndATouchCopiesExactlyTheId) {
  host.StepFrames(2);
  EXPECT_EQ(label->text(), "") << "nothing before start-up has finished";

  GameServices::SetInitialized();
  host.StepFrames(2);
  EXPECT_EQ(label->text(), "PlayerId: anon-4711");

  Engine::PointerEventData press{};
  component->OnPointerDown(press);
  EXPECT_EQ(clipboard.GetText(), "anon-4711");
}

TEST_F(PlayerIdTextTest, AnIdNotKnownYetStaysEmptyAndATouchCopiesNothing) {
  // Without the service there is no id to ask for, so the label ends after its prefix.
  GameServices::DeregisterService<BrannicGames::Firebase::FirebaseAnalytics>();
  clipboard.SetText("earlier");
  GameServices::SetInitialized();
  host.StepFrames(2);
  EXPECT_EQ(label->text(), "PlayerId: ");
  Engine::PointerEventData press{};
  component->OnPointerDown(press);
  // The touch still writes: the earlier text is replaced by an empty one, not left in place.
  EXPECT_EQ(clipboard.GetText(), "");
}

}  // namespace
}  // namespace Vantorel::Testing::PrivacyViews
