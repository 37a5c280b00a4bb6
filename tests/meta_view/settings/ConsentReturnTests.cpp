// The consent popup opened from the settings or the pause popup leads back there once answered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/settings/ConsentPopupReturn.hpp"
#include "tests/meta_view/screens_support/ScreenStackFake.hpp"
#include "tests/meta_view/settings/PopupBed.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using Calls = std::vector<std::string>;
using ServiceLocator::GameServices;
using View::Settings::ConsentPopupReturn;

class ConsentReturn : public ::testing::Test {
 protected:
  ConsentReturn() {
    ConsentPopupReturn::Clear();
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::SetInitialized();
    flow->currentScreen = "GameplayScreen";
  }
  ~ConsentReturn() override { ConsentPopupReturn::Clear(); }

  ScopedGameServices services;
  EngineHost host;
  std::shared_ptr<ScreenStackFake> flow = std::make_shared<ScreenStackFake>();
};

TEST_F(ConsentReturn, ClosesOnlyTheConsentPopupOrOpensThePopupAgainWhenItIsGone) {
  struct Case {
    std::vector<std::string> before;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {{"SummonUnitPopup", "PausePopup", "PrivacyPolicyGDPR"}, {"pop popup"}},
      {{"PausePopup", "PrivacyPolicyGDPR", "GenericRewardPopup"}, {"remove popup 1"}},
      {{"SummonUnitPopup", "PrivacyPolicyGDPR"}, {"pop popup", "push popup PausePopup"}},
      {{"SummonUnitPopup"}, {"push popup PausePopup"}},
  };
  for (const Case& c : cases) {
    flow->popups = c.before;
    flow->calls.clear();
    ConsentPopupReturn::OpenedFrom("PausePopup");
    EXPECT_TRUE(ConsentPopupReturn::ReturnAfterAnswer());
    host.StepFrame();
    EXPECT_EQ(flow->calls, c.calls) << c.before.size() << " popups";
    EXPECT_EQ(flow->popups.back(), c.before.back() == "GenericRewardPopup" ? "GenericRewardPopup" : "PausePopup");
    EXPECT_EQ(flow->currentScreen, "GameplayScreen");
    EXPECT_FALSE(ConsentPopupReturn::ReturnTarget()) << "used once";
  }
}

TEST_F(ConsentReturn, WithoutAPopupToReturnToLeavesTheNavigationToTheConsentPopup) {
  flow->popups = {"PrivacyPolicyGDPR"};
  EXPECT_FALSE(ConsentPopupReturn::ReturnAfterAnswer());
  host.StepFrame();
  EXPECT_TRUE(flow->calls.empty());
}

// From the real pause popup: its consent button notes the way back, and the game stays paused
// under the consent popup until the player is back in the pause popup.
class ConsentFromPause : public PopupBed {
 protected:
  ConsentFromPause() { ConsentPopupReturn::Clear(); }
  ~ConsentFromPause() override { ConsentPopupReturn::Clear(); }
};

TEST_F(ConsentFromPause, TheConsentButtonNotesThePausePopupAndTheAnswerReturnsToIt) {
  // The consent popup's own scene belongs to the consent screens; an empty scene stands in.
  auto consentPopup = std::make_shared<BrannicGames::ScreenFlow::StackableScreenConfig>();
  consentPopup->ScreenName = "PrivacyPolicyGDPR";
  consentPopup->Scenes = {{"LoadingScene", "qv-loading-scene"}};
  consentPopup->IsPopup = true;
  flow->RegisterScreen(consentPopup);

  Open("PausePopup");
  Click("Consent");
  Settle();
  EXPECT_EQ(Popups(), (Calls{"PausePopup", "PrivacyPolicyGDPR"}));
  EXPECT_EQ(ConsentPopupReturn::ReturnTarget(), "PausePopup");
  EXPECT_TRUE(speed->paused);

  EXPECT_TRUE(ConsentPopupReturn::ReturnAfterAnswer());
  Settle();
  EXPECT_EQ(Popups(), Calls{"PausePopup"});
  EXPECT_TRUE(speed->paused) << "still paused, the stage still running";
  EXPECT_EQ(record->calls, Calls{"pause"});
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
