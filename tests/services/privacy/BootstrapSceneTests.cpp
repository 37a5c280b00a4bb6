// The bootstrap scene holds the game's first scene back until the consent flow has finished. The
// first scene is the game's (Scenes/Boot starts every service), so these tests are built into the
// whole-game program (tests/CMakeLists.txt), not the services' own.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/sdk/consent/ConsentFormSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/privacy/cmp/CMP.hpp"
#include "services/privacy/cmp/CMPInitialScene.hpp"
#include "tests/services/privacy/PrivacyFixture.hpp"

namespace Vantorel::Testing::Privacy {
namespace {

using BrannicGames::CMP::CMP;
using Engine::Sdk::CallbackThread;
using Engine::Sdk::ConsentFormSdk;

class BootstrapSceneTest : public PrivacyFixture {
 protected:
  CMPInitialScene* AddBootstrap() {
    host.Scenes().CreateScene("Bootstrap", Engine::LoadSceneMode::Single);
    // Set up while inactive, as a scene's loader does: it wakes with its field set.
    auto* object = host.Scenes().CreateGameObject("CMP");
    object->SetActive(false);
    auto* component = object->AddComponent<CMPInitialScene>();
    component->gameInitialScene = "Scenes/Boot";
    object->SetActive(true);
    return component;
  }
  bool BootLoaded() { return host.Scenes().GetSceneByName("Boot").IsValid(); }
  static std::string Stored() { return Engine::Preferences::GetString(CMP::PPSaveKey); }
};

TEST_F(BootstrapSceneTest, TheFirstSceneActivatesOnlyAfterTheFormWasDismissed) {
  ConsentFormSdk::SetHoldCallbacks(true);
  ConsentFormSdk::SetCallbackThread(CallbackThread::Worker);
  ConsentFormSdk::SetFormAvailable(true);
  CMP::InitializeCMPService();
  AddBootstrap();
  CMP::WaitInitialResponse().Forget();
  host.StepFrames(5);
  ConsentFormSdk::CompletePendingCallbacks();
  host.StepFrames(5);
  EXPECT_FALSE(BootLoaded());
  EXPECT_FALSE(log->Contains("Changing Scene since CMP is finished loading"));

  ConsentFormSdk::CompletePendingCallbacks();
  ASSERT_GE(host.StepUntil([&] { return BootLoaded(); }, 10), 0);
  EXPECT_TRUE(log->Contains("Changing Scene since CMP is finished loading"));
  EXPECT_EQ(Stored(), "HAS_CONSENT");
}

TEST_F(BootstrapSceneTest, WithTheLegacyFlowTheFirstSceneLoadsAtOnce) {
  CMP::OverrideLegacyFlowForTests(true);
  AddBootstrap();
  ASSERT_GE(host.StepUntil([&] { return BootLoaded(); }, 3), 0);
  EXPECT_TRUE(ConsentFormSdk::Calls().empty());
}

}  // namespace
}  // namespace Vantorel::Testing::Privacy
