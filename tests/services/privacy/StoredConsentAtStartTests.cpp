/*
 * Plays two runs of the app over one save file: the first stores answers, the second applies the
 * stored one to a new analytics service before that service is initialised. An event sent before
 * the start is held, so the journal shows whether consent, start and event reach a back-end in
 * that order. The last test leaves the save file out and switches one back-end directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sdk/attribution/SingularSdk.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/SingularAnalytics.hpp"
#include "tests/services/privacy/PrivacyFixture.hpp"

namespace Vantorel::Testing::Privacy {
namespace {

using BrannicGames::Analytics::AnalyticsService;
using BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR;
using Engine::Sdk::FirebaseAnalyticsSdk;
using Engine::Sdk::SingularSdk;

// The last answer decides tracking, and no answer at all counts as false.
struct StoredAnswer {
  std::vector<bool> answers;  // given in the earlier run
  bool tracking;
};

// The next run of the app: its analytics back-ends start only after the stored answer was
// applied, so the events held until then go out (or not) under the player's answer.
class StoredConsentAtStartTest : public PrivacyFixture, public ::testing::WithParamInterface<StoredAnswer> {};

TEST_P(StoredConsentAtStartTest, TheStoredAnswerReachesEveryBackEndBeforeTheHeldEventsGoOut) {
  for (bool answer : GetParam().answers) Await(gdpr->SetConsent(answer));
  Restart();
  // Clears the SDK's static state, so the collection flag and events below come from the next run
  // alone.
  FirebaseAnalyticsSdk::Reset();

  auto nextRun = std::make_shared<AnalyticsService>(logger);
  auto journal = std::make_shared<AnalyticsCallJournal>();
  auto platform = std::make_shared<RecordingAnalyticsSystem>("platform", journal);
  nextRun->AddAnalyticsSystem({platform, std::make_shared<BrannicGames::Firebase::FirebaseAnalytics>(logger),
                               std::make_shared<BrannicGames::Analytics::SingularAnalytics>(logger)});
  // Sent before Initialize on purpose, so that the service has to hold it.
  nextRun->SendEvent("qv_session_start", BrannicGames::Analytics::AnalyticsParameterList{});
  // Built over nextRun and not the fixture's own service, so the stored answer goes to the
  // back-ends added above.
  PrivacyPolicyGDPR startUpProvider(provider, TableAndKey(), nextRun, logger, {});

  // Must complete before Initialize; otherwise the held event could go out before the answer is
  // known.
  Await(startUpProvider.ApplyStoredConsentToAnalytics());
  nextRun->Initialize();
  StepSeconds(1.0);

  const std::string consent = GetParam().tracking ? "true" : "false";
  // For {true, false} the lines are SetUserTrackingConsent(false), Initialize() and
  // SendEvent(qv_session_start): the service forwards the event even after a refusal.
  EXPECT_THAT(journal->Lines(), ::testing::ElementsAre("platform:SetUserTrackingConsent(" + consent + ")",
                                                       "platform:Initialize()", "platform:SendEvent(qv_session_start)"));
  EXPECT_EQ(FirebaseAnalyticsSdk::CollectionEnabled(), GetParam().tracking);
  // The same event is dropped further down, in the platform SDK, whose collection is off.
  EXPECT_EQ(FirebaseAnalyticsSdk::Events().size(), GetParam().tracking ? 1u : 0u)
      << "the platform SDK sends nothing while collection is off";
  EXPECT_EQ(SingularSdk::DataSharingLimits(), (std::vector<bool>{!GetParam().tracking}));
}

INSTANTIATE_TEST_SUITE_P(EveryStoredAnswer, StoredConsentAtStartTest,
                         ::testing::Values(StoredAnswer{{}, false}, StoredAnswer{{false}, false},
                                           StoredAnswer{{true}, true}, StoredAnswer{{true, false}, false},
                                           StoredAnswer{{false, true}, true}));

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called
// here.
TEST_F(StoredConsentAtStartTest, AnAnswerGivenWhileTheAppRunsSwitchesThePlatformCollection) {
  BrannicGames::Firebase::FirebaseAnalytics platform(logger);
  platform.SetUserTrackingConsent(false);
  platform.Initialize();
  EXPECT_EQ(FirebaseAnalyticsSdk::CollectionEnabled(), false) << "the start keeps the answer given before it";
  platform.SetUserTrackingConsent(true);
  EXPECT_EQ(FirebaseAnalyticsSdk::CollectionEnabled(), true);
  platform.SendEvent("StageStarted", BrannicGames::Analytics::AnalyticsParameterList{});
  StepSeconds(1.0);
  EXPECT_EQ(FirebaseAnalyticsSdk::Events().size(), 1u);
}

}  // namespace
}  // namespace Vantorel::Testing::Privacy
