/*
 * Runs the consent flow from app start to its stored result, against a scripted consent-form SDK.
 * Each test sets up what the SDK will do and what an earlier run stored, starts the flow and steps
 * frames until it reports that it is finished. The outcome is then read from three places that
 * have to agree: the saved preference, the statuses raised to subscribers and the list of SDK
 * calls. Later tests cover callbacks from another thread, an SDK that never answers, the legacy
 * flow and the privacy options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/sdk/consent/ConsentFormSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/privacy/cmp/CMP.hpp"
#include "tests/services/privacy/PrivacyFixture.hpp"

namespace Vantorel::Testing::Privacy {
namespace {

using BrannicGames::CMP::CMP;
using BrannicGames::CMP::ConsentFormStatus;
using Engine::Sdk::CallbackThread;
using Engine::Sdk::ConsentFormError;
using Engine::Sdk::ConsentFormSdk;
using Strings = std::vector<std::string>;

class ConsentFlowTest : public PrivacyFixture {
 protected:
  ConsentFlowTest() {
    // The base fixture has already reset CMP when this body runs, so the handler is added after
    // that reset and before the test starts a flow.
    CMP::OnConsentFormStatusUpdate().Add([this](ConsentFormStatus status) { raised.push_back(status); });
  }
  // The app loads its code, then its first scene.
  void StartApp() {
    CMP::InitializeCMPService();
    // The task is let go rather than awaited; the tests follow its progress through the frames
    // they step and IsConsentFlowFinished.
    CMP::WaitInitialResponse().Forget();
  }
  bool FinishWithin(int frames) {
    return host.StepUntil([] { return CMP::IsConsentFlowFinished(); }, frames) >= 0;
  }
  static std::string Stored() { return Engine::Preferences::GetString(CMP::PPSaveKey); }

  std::vector<ConsentFormStatus> raised;
};

// One start of the app: the stored state and SDK behaviour it meets, then what it must leave
// behind. `adsAllowed` is the form's answer and has no effect when no form is shown, as in
// `FirstStartNoForm`, where it is true and the result is still UNAVAILABLE.
struct FlowCase {
  std::string name;
  std::string storedBefore;  // empty: nothing stored
  bool updateFails;
  bool formAvailable;
  bool adsAllowed;
  std::string storedAfter;
  std::vector<ConsentFormStatus> raised;
  Strings sdkCalls;
};

class ConsentFlowCaseTest : public ConsentFlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentFlowCaseTest, EndsWithTheResultStoredAndAnnounced) {
  const FlowCase& flow = GetParam();
  // Has to be written before StartApp, so that the flow finds it as the result of an earlier run.
  if (!flow.storedBefore.empty()) Engine::Preferences::SetString(CMP::PPSaveKey, flow.storedBefore);
  if (flow.updateFails) ConsentFormSdk::SetUpdateError(ConsentFormError{"offline"});
  ConsentFormSdk::SetFormAvailable(flow.formAvailable);
  ConsentFormSdk::SetFormAnswer(flow.adsAllowed);

  StartApp();
  ASSERT_TRUE(FinishWithin(10));
  EXPECT_EQ(Stored(), flow.storedAfter);
  EXPECT_EQ(raised, flow.raised);
  EXPECT_EQ(ConsentFormSdk::Calls(), flow.sdkCalls);
  ASSERT_TRUE(ConsentFormSdk::LastRequestParameters());
  EXPECT_FALSE(ConsentFormSdk::LastRequestParameters()->TagForUnderAgeOfConsent);
}

const Strings kUpdateOnly{"RequestConsentInfoUpdate"};
const Strings kUpdateAndForm{"RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired"};

// A stored HAS_CONSENT or NO_CONSENT is kept without showing the form, even when the update fails
// or the form would answer differently. A stored UNAVAILABLE is not final: once a form exists, the
// status goes back to UNANSWERED, which is raised too, and then to the new answer. Text that is no
// known status, such as `MAYBE`, counts as nothing stored, so UNANSWERED is not raised first.
INSTANTIATE_TEST_SUITE_P(
    Starts, ConsentFlowCaseTest,
    ::testing::Values(
        FlowCase{"FirstStartFormAnsweredWithAds", "", false, true, true, "HAS_CONSENT",
                 {ConsentFormStatus::HAS_CONSENT}, kUpdateAndForm},
        FlowCase{"FirstStartFormAnsweredWithoutAds", "", false, true, false, "NO_CONSENT",
                 {ConsentFormStatus::NO_CONSENT}, kUpdateAndForm},
        FlowCase{"FirstStartNoForm", "", false, false, true, "UNAVAILABLE", {ConsentFormStatus::UNAVAILABLE},
                 kUpdateOnly},
        FlowCase{"LaterStartWithAnAnswer", "NO_CONSENT", false, true, true, "NO_CONSENT",
                 {ConsentFormStatus::NO_CONSENT}, kUpdateOnly},
        FlowCase{"LaterStartWithAnAnswerAndAFailedUpdate", "HAS_CONSENT", true, true, true, "HAS_CONSENT",
                 {ConsentFormStatus::HAS_CONSENT}, kUpdateOnly},
        FlowCase{"LaterStartWhenAFormCameBack", "UNAVAILABLE", false, true, false, "NO_CONSENT",
                 {ConsentFormStatus::UNANSWERED, ConsentFormStatus::NO_CONSENT}, kUpdateAndForm},
        FlowCase{"FailedUpdateWithoutAForm", "", true, false, true, "UNAVAILABLE", {ConsentFormStatus::UNAVAILABLE},
                 kUpdateOnly},
        FlowCase{"AnUnreadableStoredResultIsAskedAgain", "MAYBE", false, true, true, "HAS_CONSENT",
                 {ConsentFormStatus::HAS_CONSENT}, kUpdateAndForm}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// The SDK answers on a thread of its own, when the test lets it: the result is recorded on the
// main thread, and only then does the flow count as finished.
TEST_F(ConsentFlowTest, CallbacksFromAnotherThreadAreRecordedOnTheMainThreadBeforeTheFlowFinishes) {
  ConsentFormSdk::SetCallbackThread(CallbackThread::Worker);
  ConsentFormSdk::SetHoldCallbacks(true);
  ConsentFormSdk::SetFormAvailable(true);
  ConsentFormSdk::SetFormAnswer(true);
  // Stays empty if the continuation never runs, so the check below cannot pass on a default
  // status.
  std::optional<ConsentFormStatus> resultWhenFinished;
  std::string storedWhenFinished;
  std::thread::id finishedOn;
  auto finished = CMP::CMPConsentFlowFinished();
  // Attached before the flow starts. It copies result and store at the moment of finishing, which
  // shows that both were already set by then and not a frame later.
  finished.ContinueWith([&] {
    resultWhenFinished = CMP::ConsentFormResult();
    storedWhenFinished = Stored();
    finishedOn = std::this_thread::get_id();
  });

  StartApp();
  host.StepFrames(3);
  // Callbacks are held until the test lets them go, and the return value is how many ran. The
  // frames in between let the main thread react to the update and ask for the form.
  ASSERT_EQ(ConsentFormSdk::CompletePendingCallbacks(), 1);  // the update, on the worker
  EXPECT_NE(ConsentFormSdk::LastCallbackThread(), std::this_thread::get_id());
  host.StepFrames(2);
  ASSERT_EQ(ConsentFormSdk::CompletePendingCallbacks(), 1);  // the form's dismissal
  EXPECT_FALSE(finished.IsCompleted()) << "the dismissal is handed to the main thread first";
  EXPECT_EQ(Stored(), "");

  // Stepping frames runs the work handed to the main thread: the result is recorded there, and
  // then the task completes.
  ASSERT_TRUE(FinishWithin(3));
  EXPECT_EQ(resultWhenFinished, ConsentFormStatus::HAS_CONSENT);
  EXPECT_EQ(storedWhenFinished, "HAS_CONSENT");
  EXPECT_EQ(finishedOn, std::this_thread::get_id());
  EXPECT_EQ(raised, (std::vector<ConsentFormStatus>{ConsentFormStatus::HAS_CONSENT}));
}

TEST_F(ConsentFlowTest, ASilentSdkEndsTheFlowWithAnErrorAfterTenSeconds) {
  ConsentFormSdk::SetSilent(true);
  ConsentFormSdk::SetFormAvailable(true);
  StartApp();
  // Stops just short of the 10 s limit, where the flow must still be waiting; the 12 frames after
  // it are enough to pass the limit.
  StepSeconds(9.9);
  EXPECT_FALSE(CMP::IsConsentFlowFinished());
  ASSERT_TRUE(FinishWithin(12));
  EXPECT_EQ(CMP::ConsentFormResult(), ConsentFormStatus::ERROR);
  EXPECT_EQ(Stored(), "ERROR");
  EXPECT_EQ(raised, (std::vector<ConsentFormStatus>{ConsentFormStatus::ERROR}));
  EXPECT_EQ(ConsentFormSdk::Calls(), kUpdateOnly) << "no form is asked of an SDK that does not answer";
  EXPECT_TRUE(AnyLineContains("the consent-form service did not answer within 10 s"));
}

TEST_F(ConsentFlowTest, ASilentSdkKeepsAnAnswerHeldFromAnEarlierRun) {
  Engine::Preferences::SetString(CMP::PPSaveKey, "NO_CONSENT");
  ConsentFormSdk::SetSilent(true);
  StartApp();
  // The silent SDK makes the flow run into its time limit, so it gets far more frames than the
  // other tests.
  ASSERT_TRUE(FinishWithin(700));
  // The timeout does not overwrite a real answer with ERROR, unlike the test above, where nothing
  // was stored.
  EXPECT_EQ(CMP::ConsentFormResult(), ConsentFormStatus::NO_CONSENT);
  EXPECT_EQ(Stored(), "NO_CONSENT");
}

TEST_F(ConsentFlowTest, TheLegacyFlowCallsNoSdkAndNeverFinishes) {
  CMP::OverrideLegacyFlowForTests(true);
  StartApp();
  // Runs past the 10 s limit, so a timeout that also applied to the legacy flow would show up here
  // as a finished flow.
  StepSeconds(11.0);
  EXPECT_TRUE(ConsentFormSdk::Calls().empty());
  EXPECT_FALSE(CMP::IsCMPAvailable());
  EXPECT_FALSE(CMP::IsConsentFlowFinished());
}

TEST_F(ConsentFlowTest, PrivacyOptionsWithoutAFormRecordUnavailableAndResetForgetsTheResult) {
  ConsentFormSdk::SetFormAvailable(true);
  ConsentFormSdk::SetFormAnswer(false);
  // Works without StartApp, and the result is stored by the time the call returns, since no frame
  // is stepped before the check.
  CMP::TryToForceShowForm();
  EXPECT_EQ(Stored(), "NO_CONSENT");
  ConsentFormSdk::SetFormAvailable(false);
  CMP::TryToForceShowForm();
  EXPECT_EQ(Stored(), "UNAVAILABLE");
  EXPECT_FALSE(CMP::IsConsentFlowFinished()) << "the privacy options complete nothing";

  CMP::ResetStatus();
  EXPECT_FALSE(Engine::Preferences::HasKey(CMP::PPSaveKey));
  EXPECT_EQ(CMP::ConsentFormResult(), ConsentFormStatus::UNANSWERED);
  // Two entries for the two forced forms: the reset changes the result to UNANSWERED without
  // raising it.
  EXPECT_EQ(raised, (std::vector<ConsentFormStatus>{ConsentFormStatus::NO_CONSENT, ConsentFormStatus::UNAVAILABLE}));
}

}  // namespace
}  // namespace Vantorel::Testing::Privacy
