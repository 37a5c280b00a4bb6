/*
 * Runs the consent popup's shipped scene against a recording screen flow and a real consent
 * service, and checks where each answer leads. The popup can be opened in three situations: on its
 * own, in the hub, or over a popup that called it. An answer then pushes a screen, switches the
 * hub's panel or just uncovers the caller. Each test opens the popup, clicks a button, and
 * compares the flow's calls in order and the consent read back from the service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/loop/Application.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/os/RecordingProcessLauncher.hpp"
#include "platform/os/UrlOpener.hpp"
#include "platform/text/UrlForLog.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/privacy/PrivacyPolicyGDPRView.hpp"
#include "platform/ui/Text.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/meta_view/privacy/PrivacyPopupsFixture.hpp"
#include "tests/support/screen_flow/FakeHub.hpp"

namespace Vantorel::Testing::PrivacyViews {
namespace {

using BrannicGames::PrivacyPolicy::ConsentStatus;
using Strings = std::vector<std::string>;
using View::GDPR::PrivacyPolicyGDPRView;

class ConsentPopupTest : public PrivacyPopupsFixture {
 protected:
  // The screen flow opens the popup over what is open; its scene comes with it.
  PrivacyPolicyGDPRView* OpenPopup() {
    Await(flow->PushPopup("PrivacyPolicyGDPR"));
    LoadPopupScene("PrivacyPolicyGDPRScene");
    // Drops the push just recorded, so a test's expected calls start with what its click causes.
    flow->calls.clear();
    auto views = host.Scenes().FindObjectsOfType<PrivacyPolicyGDPRView>();
    // Null unless exactly one view is loaded, so a view left over from an earlier opening fails
    // the test as surely as a missing one.
    return views.size() == 1 ? views.front() : nullptr;
  }
  // The text of the first matching object. A parent is needed where several objects share a name:
  // each button's caption sits on a child called "Label", so Label("Label", "AgreeButton") picks
  // the right one.
  std::string Label(const std::string& objectName, const std::string& parent = {}) {
    for (Engine::Text* text : host.Scenes().FindObjectsOfType<Engine::Text>()) {
      const Engine::GameObject& object = text->gameObject();
      const Engine::GameObject* above = object.transform().parent() ? &object.transform().parent()->gameObject() : nullptr;
      if (object.name() == objectName && (parent.empty() || (above && above->name() == parent))) return text->text();
    }
    // A marker instead of an empty string, so a missing object can't pass for a blank text.
    return "<none>";
  }
};

// One row of the answer table: whether the first-time steps are done, the button clicked, the
// consent it must store and the screen it must open. With {false, "RefuseButton", Refused,
// "GameplayScreen"}, a new player who refuses still goes on to the game.
struct AnswerCase {
  bool ftueCompleted;
  const char* button;
  ConsentStatus stored;
  const char* opened;
};

class ConsentAnswerTest : public ConsentPopupTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswerTest, ClosesThePopupStoresTheAnswerAndOpensTheTarget) {
  if (GetParam().ftueCompleted) FTUEHelper::SetFTUECompleted();
  ASSERT_NE(OpenPopup(), nullptr);
  Click(GetParam().button);
  // The order matters here: the popup is popped before the next screen is pushed.
  EXPECT_EQ(flow->calls, (Strings{"pop popup PrivacyPolicyGDPR", std::string("push ") + GetParam().opened}));
  EXPECT_EQ(StoredConsent(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    FirstStartAndLater, ConsentAnswerTest,
    ::testing::Values(AnswerCase{false, "AgreeButton", ConsentStatus::Agreed, "GameplayScreen"},
                      AnswerCase{false, "RefuseButton", ConsentStatus::Refused, "GameplayScreen"},
                      AnswerCase{true, "AgreeButton", ConsentStatus::Agreed, "HubScreen"},
                      AnswerCase{true, "RefuseButton", ConsentStatus::Refused, "HubScreen"}));

TEST_F(ConsentPopupTest, OpenedInTheHubTheAnswerSwitchesTheHubToItsOwnPanel) {
  FTUEHelper::SetFTUECompleted();
  // The hub with its own panel open: asking it for the hub only switches panels.
  auto hub = std::make_shared<FakeHub>();
  hub->panels = {"HubScreen"};
  ServiceLocator::GameServices::RegisterService<IHubSubScreensController>(hub);
  flow->screen = "HubScreen";
  // A second popup lies under the consent popup, to show that the answer closes the top one alone.
  Await(flow->PushPopup("SettingsPopup"));
  ASSERT_NE(OpenPopup(), nullptr);
  Click("RefuseButton");
  // No push is recorded, because the hub is already the open screen; the request goes to the
  // registered hub controller and shows up in hub->opened.
  EXPECT_EQ(flow->calls, (Strings{"pop popup PrivacyPolicyGDPR"}));
  EXPECT_EQ(flow->popups, (Strings{"SettingsPopup"})) << "the settings popup below stays open";
  EXPECT_EQ(hub->opened, (Strings{"HubScreen"}));
  EXPECT_EQ(StoredConsent(), ConsentStatus::Refused);
}

// A paused battle's popup opens the consent popup over itself: answering brings the player back
// to it, the battle still paused behind, instead of leaving for another screen.
TEST_F(ConsentPopupTest, OpenedOverACallingPopupTheAnswerReturnsToIt) {
  Await(flow->PushPopup("PausePopup"));
  flow->calls.clear();
  // Unlike OpenPopup, this goes through the view's own entry point, which marks the next consent
  // popup as one that returns to its caller. The flow has no scenes of its own, so the scene is
  // loaded by hand afterwards.
  Await(PrivacyPolicyGDPRView::OpenOverCallingPopup());
  EXPECT_EQ(flow->calls, (Strings{"push popup PrivacyPolicyGDPR"}));
  LoadPopupScene("PrivacyPolicyGDPRScene");
  auto* view = host.Scenes().FindObjectsOfType<PrivacyPolicyGDPRView>().front();
  EXPECT_TRUE(view->ReturnsToCallingPopup());
  flow->calls.clear();

  Click("AgreeButton");
  // The popup is removed by name and nothing is pushed, so the screen and the pause popup stay as
  // they were.
  EXPECT_EQ(flow->calls, (Strings{"remove popup PrivacyPolicyGDPR"}));
  EXPECT_EQ(flow->screen, "GameplayScreen");
  EXPECT_EQ(flow->popups, (Strings{"PausePopup"}));
  EXPECT_EQ(StoredConsent(), ConsentStatus::Agreed);

  // The request was the one popup's: the next one opened leads on as usual.
  Engine::Object::Destroy(&view->gameObject());
  // The old view has to be gone before OpenPopup, which accepts only a single view.
  host.StepFrame();
  ASSERT_NE(OpenPopup(), nullptr);
  EXPECT_FALSE(host.Scenes().FindObjectsOfType<PrivacyPolicyGDPRView>().front()->ReturnsToCallingPopup());
}

TEST_F(ConsentPopupTest, ShowsTheTextsOfThePrivacyTable) {
  ASSERT_NE(OpenPopup(), nullptr);
  // The fixture's text lookup returns table and key joined by a slash, so the title reads
  // "privacy-policy-gdpr-localization/gdpr_title" and each label shows exactly which entry it
  // asked for.
  const std::string table = "privacy-policy-gdpr-localization/";
  EXPECT_EQ(Label("Title"), table + "gdpr_title");
  EXPECT_EQ(Label("Statement"), table + "gdpr_statement");
  EXPECT_EQ(Label("Question"), table + "gdpr_question");
  EXPECT_EQ(Label("Label", "AgreeButton"), table + "gdpr_agree_button");
  EXPECT_EQ(Label("Label", "RefuseButton"), table + "gdpr_disagree_button");
  EXPECT_EQ(Label("Label", "PrivacyPolicyButton"), table + "gdpr_learn_more_privacy");
  EXPECT_EQ(Label("Label", "TermsOfServiceButton"), table + "gdpr_terms_of_service");
}

TEST_F(ConsentPopupTest, TheLinkButtonsOpenTheLinksAndKeepThePopupOpen) {
  Engine::InMemoryEnvironment environment{{"DISPLAY", ":0"}};
  // Records each launch instead of starting a browser, so the link can be read from its first
  // argument.
  Engine::RecordingProcessLauncher launcher;
  Engine::UrlOpener opener{environment, launcher};
  Engine::UrlOpener::OverrideSystemForTests(&opener);
  ASSERT_NE(OpenPopup(), nullptr);
  Click("PrivacyPolicyButton");
  Click("TermsOfServiceButton");
  Engine::UrlOpener::OverrideSystemForTests(nullptr);
  ASSERT_EQ(launcher.Launches().size(), 2u);
  EXPECT_EQ(launcher.Launches()[0].arguments.at(0), gdpr->PrivacyPolicyLink());
  EXPECT_EQ(launcher.Launches()[1].arguments.at(0), gdpr->TermsOfServiceLink());
  // The log names the pages, without the query.
  EXPECT_TRUE(log->Contains("Open URL: " + Engine::UrlForLog(gdpr->PrivacyPolicyLink())));
  EXPECT_TRUE(log->Contains("Open URL: " + Engine::UrlForLog(gdpr->TermsOfServiceLink())));
  EXPECT_TRUE(flow->calls.empty());
  // Opening a link is no answer: the consent stays unset and the popup waits.
  EXPECT_EQ(StoredConsent(), ConsentStatus::NotAnswered);
}

}  // namespace
}  // namespace Vantorel::Testing::PrivacyViews
