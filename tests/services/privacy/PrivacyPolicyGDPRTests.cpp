/*
 * Puts answers to the consent question through the GDPR provider and checks what each one leaves
 * behind: the row in the save file, the analytics event, the tracking consent passed to the
 * back-ends, and the two kinds of subscriber. Answers go through Answer(), which steps frames
 * until the provider's task has completed, so the checks after it read settled state. The
 * parameterised suite repeats this from each earlier state, and later tests cover the restart, the
 * waiting consent request, the links and the texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/loop/Application.hpp"
#include "platform/sdk/attribution/SingularSdk.hpp"
#include "services/privacy/UserConsentDao.hpp"
#include "tests/services/privacy/PrivacyFixture.hpp"

namespace Vantorel::Testing::Privacy {
namespace {

using BrannicGames::PrivacyPolicy::ConsentStatus;
using Engine::Sdk::SingularSdk;
using Strings = std::vector<std::string>;
using ::testing::ElementsAre;

// Both subscriptions are made before the test body runs, so the first answer is already counted.
// They differ on purpose: changes moves only when the stored status becomes another one, while
// updates takes every answer, repeated ones too.
class PrivacyPolicyGDPRTest : public PrivacyFixture {
 protected:
  PrivacyPolicyGDPRTest() {
    gdpr->OnConsentChanged().Add([this] { ++changes; });
    gdpr->RegisterOnConsentUpdate(Engine::HandlerKey::FromId(1), [this](bool agree) { updates.push_back(agree); });
  }
  void Answer(bool agree) { Await(gdpr->SetConsent(agree)); }
  // Returns the stored answer and checks on the way that the table holds exactly one row, with Id
  // 0. On an empty table it gives -1, which no test expects, instead of calling front() on an
  // empty vector.
  int32_t StoredRow() {
    const auto rows = ConsentRows();
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.empty() ? -1 : rows.front().Id, 0);
    return rows.empty() ? -1 : rows.front().UserConsent;
  }

  int changes = 0;
  std::vector<bool> updates;
};

TEST_F(PrivacyPolicyGDPRTest, AFreshInstallHasNoAnswer) {
  EXPECT_EQ(Await(gdpr->GetConsent()), ConsentStatus::NotAnswered);
  EXPECT_FALSE(Await(gdpr->HasGeneralConsent()));
  EXPECT_TRUE(Await(gdpr->IsAvailable()));
  // The three reads above must not create a row: a missing row is what stands for "not answered".
  EXPECT_TRUE(ConsentRows().empty());
}

TEST_F(PrivacyPolicyGDPRTest, AgreeingWritesTheRowReportsTheChangeOnceAndReachesTheAttributionSdk) {
  Answer(true);
  EXPECT_EQ(StoredRow(), 1);
  EXPECT_THAT(ConsentEvents(), ElementsAre("SendEvent(gdpr_consent_changed, old_consent=0, new_consent=1)"));
  EXPECT_EQ(changes, 1);
  // The sharing limit is the inverse of the answer: agreeing gives false, no limit.
  EXPECT_EQ(SingularSdk::DataSharingLimits(), (std::vector<bool>{false}));
  EXPECT_EQ(SingularSdk::TrackingOptIns(), 1);
  EXPECT_EQ(updates, (std::vector<bool>{true}));

  // The same answer again: the row is written again and the subscribers hear it, nothing else.
  Answer(true);
  EXPECT_EQ(StoredRow(), 1);
  EXPECT_EQ(ConsentEvents().size(), 1u);
  EXPECT_EQ(changes, 1);
  // Still one call after two answers, because the back-ends are told only of a change.
  EXPECT_EQ(recorder->Calls("SetUserTrackingConsent").size(), 1u);
  EXPECT_EQ(SingularSdk::TrackingOptIns(), 1);
  EXPECT_EQ(updates, (std::vector<bool>{true, true}));
}

// One step from an earlier state to a new answer. In the row and in the event 1 is agreed and 2
// refused; 0 appears only as old_consent, when nothing was answered before.
struct Transition {
  std::vector<bool> before;  // answers given first
  bool agree;
  int32_t storedAfter;
  std::string event;  // empty: none
  // Compared only when event is filled in; without a change no tracking call is expected.
  std::string tracking;
};

class GDPRTransitionTest : public PrivacyPolicyGDPRTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(GDPRTransitionTest, StoresTheAnswerAndReportsOnlyAChange) {
  for (bool earlier : GetParam().before) Answer(earlier);
  // Everything the earlier answers caused is set aside here. The change count is compared as a
  // difference: for {true} then false it goes from 1 to 2, so the difference is 1.
  recorder->Clear();
  const int changesBefore = changes;
  updates.clear();

  Answer(GetParam().agree);
  EXPECT_EQ(StoredRow(), GetParam().storedAfter);
  // The expected event text doubles as the flag for "this case is a change".
  const bool changed = !GetParam().event.empty();
  EXPECT_EQ(ConsentEvents(), changed ? Strings{GetParam().event} : Strings{});
  EXPECT_EQ(changes - changesBefore, changed ? 1 : 0);
  Strings tracking;
  for (const auto& call : recorder->Calls("SetUserTrackingConsent")) tracking.push_back(call.Describe());
  EXPECT_EQ(tracking, changed ? Strings{GetParam().tracking} : Strings{});
  // Expected in the unchanged cases as well: agreed followed by agreed gives no event but still
  // one update.
  EXPECT_EQ(updates, (std::vector<bool>{GetParam().agree}));
}

// The three earlier states (none, agreed, refused) times the two answers make the six cases.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, GDPRTransitionTest,
    ::testing::Values(
        Transition{{}, true, 1, "SendEvent(gdpr_consent_changed, old_consent=0, new_consent=1)", "SetUserTrackingConsent(true)"},
        Transition{{}, false, 2, "SendEvent(gdpr_consent_changed, old_consent=0, new_consent=2)", "SetUserTrackingConsent(false)"},
        Transition{{true}, false, 2, "SendEvent(gdpr_consent_changed, old_consent=1, new_consent=2)", "SetUserTrackingConsent(false)"},
        Transition{{false}, true, 1, "SendEvent(gdpr_consent_changed, old_consent=2, new_consent=1)", "SetUserTrackingConsent(true)"},
        Transition{{true}, true, 1, "", ""}, Transition{{false}, false, 2, "", ""}));

TEST_F(PrivacyPolicyGDPRTest, TheAnswerIsReadBackAfterARestart) {
  Answer(false);
  Restart();
  // HasGeneralConsent is false for an unanswered install too, so this status is what proves that
  // the refusal itself was read back.
  EXPECT_EQ(Await(gdpr->GetConsent()), ConsentStatus::Refused);
  EXPECT_FALSE(Await(gdpr->HasGeneralConsent()));
}

TEST_F(PrivacyPolicyGDPRTest, RequestConsentOpensThePopupOnceAndCompletesOnTheFirstFrameAfterTheAnswerChanged) {
  // The popup opens inside the call, before any frame, and the task then stays open until the
  // status changes.
  auto request = gdpr->RequestConsent();
  EXPECT_EQ(popupOpened, 1);
  host.StepFrames(5);
  EXPECT_FALSE(request.IsCompleted());

  // The answer is recorded in the frame the database read runs; the waiting request looks at
  // its flag in that frame's update phase, not when the change is raised.
  std::optional<bool> completedWhenRaised;
  // The optional stays empty if the change is never raised, and then the comparison with false
  // below fails as well.
  gdpr->OnConsentChanged().Add([&] { completedWhenRaised = request.IsCompleted(); });
  auto answer = gdpr->SetConsent(true);
  const int frames = host.StepUntil([&] { return answer.IsCompleted(); }, 100);
  // StepUntil gives a negative number when the frames run out, so at least 1 means that the answer
  // completed and needed a frame to do so.
  ASSERT_GE(frames, 1);
  EXPECT_EQ(completedWhenRaised, false);
  EXPECT_TRUE(request.IsCompletedSuccessfully()) << "completed in the frame the answer was recorded";
  EXPECT_EQ(popupOpened, 1);
}

TEST_F(PrivacyPolicyGDPRTest, WithAgreedStoredRequestConsentCompletesOnlyWhenRefusedIsRecorded) {
  Answer(true);
  // The request waits for a change and not for an answer, so the consent already stored does not
  // complete it.
  auto request = gdpr->RequestConsent();
  Answer(true);
  host.StepFrames(3);
  EXPECT_FALSE(request.IsCompleted()) << "agreeing again changes nothing";
  Answer(false);
  host.StepFrame();
  EXPECT_TRUE(request.IsCompletedSuccessfully());
}

TEST_F(PrivacyPolicyGDPRTest, OpenConsentSettingsOpensThePopupWithoutWaiting) {
  auto settings = gdpr->OpenConsentSettings();
  EXPECT_TRUE(settings.IsCompletedSuccessfully());
  EXPECT_EQ(popupOpened, 1);
}

TEST_F(PrivacyPolicyGDPRTest, TheLinksCarryTheAppIdentifierAndTheSystemLanguageByName) {
  const std::string query = "/?app=" + Engine::Application::identifier() + "&locale=English";
  EXPECT_EQ(gdpr->PrivacyPolicyLink(), "https://www.brannicgames.com/privacy-policy" + query);
  EXPECT_EQ(gdpr->TermsOfServiceLink(), "https://www.brannicgames.com/terms-of-service" + query);
}

TEST_F(PrivacyPolicyGDPRTest, EveryTextComesFromThePrivacyTable) {
  using Gdpr = BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR;
  // Member function pointers pair each text with its key, so a getter that reads another key fails
  // by name.
  const std::vector<std::pair<std::string (Gdpr::*)(), std::string>> texts{
      {&Gdpr::LocalizedPopupTitle, "gdpr_title"},
      {&Gdpr::LocalizedPopupStatement, "gdpr_statement"},
      {&Gdpr::LocalizedPopupQuestion, "gdpr_question"},
      {&Gdpr::LocalizedAgreeButtonLabel, "gdpr_agree_button"},
      {&Gdpr::LocalizedRefuseButtonLabel, "gdpr_disagree_button"},
      {&Gdpr::LocalizedPrivacyPolicyLabel, "gdpr_learn_more_privacy"},
      {&Gdpr::LocalizedTermsOfServiceLabel, "gdpr_terms_of_service"},
  };
  // The inner parentheses are needed because a call binds tighter than .*, and the pointer is
  // dereferenced first because shared_ptr has no ->* operator.
  for (const auto& [text, key] : texts) EXPECT_EQ(((*gdpr).*text)(), "privacy-policy-gdpr-localization/" + key);
  EXPECT_EQ(gdpr->LocalizedPopupBody(),
            "privacy-policy-gdpr-localization/gdpr_statement\nprivacy-policy-gdpr-localization/gdpr_question");
  EXPECT_EQ(gdpr->LocalizationTableName(), "privacy-policy-gdpr-localization");
}

}  // namespace
}  // namespace Vantorel::Testing::Privacy
