/*
 * Pushes two popups by name through a real scene stack manager running on the fixture's host, and
 * checks that each push ends well and leaves one live view. A second test loads the English string
 * table of the consent popup from the host's content and looks up its keys.
 */
#include <gtest/gtest.h>

#include "meta_view/privacy/FTUESlideshowPopupView.hpp"
#include "meta_view/privacy/PrivacyPolicyGDPRView.hpp"
#include "platform/localization/StringTable.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "tests/meta_view/privacy/PrivacyPopupsFixture.hpp"
#include "tests/support/TaskFailure.hpp"

namespace Vantorel::Testing::PrivacyViews {
namespace {

// The shipped screen configurations open both popups from their bundle.
class ShippedPopupsTest : public PrivacyPopupsFixture {
 protected:
  // Must stay declared before the stack: members are initialised in declaration order, and the
  // stack's initialiser uses this provider.
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{host.Content(), host.Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, host.Scenes());
};

TEST_F(ShippedPopupsTest, TheScreenFlowOpensTheConsentPopupAndTheSlideshowByName) {
  auto consent = stack->PushPopup("PrivacyPolicyGDPR");
  // A negative result stops the test here, so the task's outcome is read only once it has
  // completed.
  ASSERT_GE(host.StepUntil([&] { return consent.IsCompleted(); }, 600), 0);
  ASSERT_TRUE(consent.IsCompletedSuccessfully()) << FailureOf(consent);
  EXPECT_EQ(host.Scenes().FindObjectsOfType<View::GDPR::PrivacyPolicyGDPRView>().size(), 1u);

  // Nothing has popped the consent popup, so the slideshow goes on top of it.
  auto slideshow = stack->PushPopup("FTUESlideshowPopup");
  ASSERT_GE(host.StepUntil([&] { return slideshow.IsCompleted(); }, 600), 0);
  ASSERT_TRUE(slideshow.IsCompletedSuccessfully()) << FailureOf(slideshow);
  EXPECT_EQ(host.Scenes().FindObjectsOfType<View::Slideshow::FTUESlideshowPopupView>().size(), 1u);
}

TEST_F(ShippedPopupsTest, ThePrivacyTableTranslatesEveryKeyOfThePopup) {
  auto table = Await(host.Content().LoadAssetAsync<Engine::StringTable>("Localization/privacy-policy-gdpr-localization_en"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->collection(), "privacy-policy-gdpr-localization");
  for (const char* key : {"gdpr_title", "gdpr_statement", "gdpr_question", "gdpr_agree_button", "gdpr_disagree_button",
                          "gdpr_learn_more_privacy", "gdpr_terms_of_service"}) {
    const auto text = table->Find(key);
    // Tests the lookup before dereferencing it, so a missing key is reported by name and the loop
    // goes on to the next.
    EXPECT_TRUE(text && !text->empty()) << key;
  }
}

}  // namespace
}  // namespace Vantorel::Testing::PrivacyViews
