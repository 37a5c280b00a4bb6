// The consent popup opened from the pause popup leads back there once answered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"
#include "tests/meta_view/settings/PopupBed.hpp"
#include "tests/support/analytics/RecordingAnalytics.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using Calls = std::vector<std::string>;
using BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR;
using BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR;

// The real pause popup and the real consent popup over the save file of the bed.
class ConsentFromPause : public PopupBed {
 protected:
  ConsentFromPause() {
    gdpr = std::make_shared<PrivacyPolicyGDPR>(
        bed.provider, [](const std::string& key, const std::string& table) { return table + "/" + key; },
        std::make_shared<Vantorel::Testing::Economy::RecordingAnalytics>(),
        std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig()), std::function<void()>{});
    ServiceLocator::GameServices::RegisterService<IPrivacyPolicyGDPR>(gdpr);
  }

  std::shared_ptr<PrivacyPolicyGDPR> gdpr;
};

// Leaving the paused battle for the hub or a new battle would keep the game's time stopped
// under it: the answer closes only the consent popup, and the stage still runs, paused.
TEST_F(ConsentFromPause, TheAnswerClosesOnlyTheConsentPopupAndTheGameStaysPaused) {
  Open("PausePopup");
  Click("Consent");
  // The consent popup's scene loads over a few frames.
  ASSERT_GE(bed.host->StepUntil([this] { return Named<Engine::Button>("AgreeButton") != nullptr; }, 600), 0);
  Settle();
  EXPECT_EQ(Popups(), (Calls{"PausePopup", "PrivacyPolicyGDPR"}));
  EXPECT_TRUE(speed->paused);

  Click("AgreeButton");
  Settle();
  EXPECT_EQ(Popups(), Calls{"PausePopup"});
  EXPECT_TRUE(speed->paused) << "still paused, the stage still running";
  EXPECT_EQ(record->calls, Calls{"pause"});
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
