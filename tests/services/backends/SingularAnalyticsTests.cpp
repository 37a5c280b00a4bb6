#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Time.hpp"
#include "platform/sdk/attribution/SingularSdk.hpp"
#include "platform/sdk/attribution/SingularSdkComponent.hpp"
#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/SingularAnalytics.hpp"
#include "tests/services/backends/BackendsFixture.hpp"

namespace {

using BrannicGames::Analytics::AnalyticsParameter;
using BrannicGames::Analytics::AnalyticsParameterList;
using BrannicGames::Analytics::SingularAnalytics;
using BrannicGames::Firebase::FirebaseAnalytics;
using Engine::Sdk::FirebaseAuthSdk;
using Engine::Sdk::SingularSdk;

// Dummy account settings: the real ones never live in the sources.
const SingularAnalytics::AttributionSettings kSettings{"test_key_0123456789a", "0123456789abcdef0123456789abcdef"};

class SingularAnalyticsTest : public Vantorel::Testing::BackendsFixture {
 protected:
  SingularAnalyticsTest() {
    FirebaseAuthSdk::SetCallbackThread(Engine::Sdk::CallbackThread::Worker);
    FirebaseAuthSdk::SetHoldSignIn(true);
  }
  void StartBoth() {
    platform->Initialize();
    attribution.Initialize();
  }
  std::shared_ptr<FirebaseAnalytics> platform = std::make_shared<FirebaseAnalytics>(logger);
  SingularAnalytics attribution{logger, platform, kSettings};
};

TEST_F(SingularAnalyticsTest, ThePlatformUserIdBecomesTheCustomUserIdBeforeTheSdkStarts) {
  StartBoth();
  StepSeconds(2.0);
  EXPECT_FALSE(SingularSdk::Started());
  FirebaseAuthSdk::CompletePendingSignIns();
  const std::string userId = platform->GetUserId();
  ASSERT_FALSE(userId.empty());
  host.StepFrame();

  const auto started = SingularSdk::Started();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->CustomUserId, userId);
  EXPECT_EQ(attribution.GetUserId(), userId);
  EXPECT_EQ(SingularSdk::Calls(), (std::vector<std::string>{"SetCustomUserId", "SetInstance", "Start"}));
  EXPECT_EQ(started->SdkKey, kSettings.SdkKey);
  EXPECT_EQ(started->SdkSecret, kSettings.SdkSecret);
  EXPECT_FALSE(started->InitializeOnAwake);
  EXPECT_FALSE(started->EnableLogging);
  EXPECT_EQ(started->WaitForTrackingAuthorizationWithTimeoutInterval, 300);
  EXPECT_FALSE(started->InstanceAwake) << "configured and started while its object was inactive";
  auto* component = attribution.ServiceObject()->GetComponent<Engine::Sdk::SingularSdkComponent>();
  ASSERT_NE(component, nullptr);
  EXPECT_TRUE(component->HasAwoken());
  EXPECT_TRUE(attribution.ServiceObject()->activeSelf());
  EXPECT_EQ(attribution.ServiceObject()->name(), "Singular SDK");
  EXPECT_FALSE(AnyLineContains(kSettings.SdkKey));
  EXPECT_FALSE(AnyLineContains(kSettings.SdkSecret));
}

struct TimeOutCase {
  float timeScale;
  double realSeconds;
};

class SingularTimeOutTest : public SingularAnalyticsTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(SingularTimeOutTest, WithoutAPlatformUserIdTheSdkStartsAfterThirtyGameSecondsWithNone) {
  Engine::Time::SetTimeScale(GetParam().timeScale);
  StartBoth();
  StepSeconds(GetParam().realSeconds - 0.1);
  EXPECT_FALSE(SingularSdk::Started());
  StepSeconds(0.2);
  const auto started = SingularSdk::Started();
  ASSERT_TRUE(started);
  EXPECT_EQ(started->CustomUserId, "");
  EXPECT_EQ(attribution.GetUserId(), "");
}

INSTANTIATE_TEST_SUITE_P(GameSpeed, SingularTimeOutTest,
                         ::testing::Values(TimeOutCase{1.0f, 30.0}, TimeOutCase{0.5f, 60.0}));

TEST_F(SingularAnalyticsTest, AUserIdAfterTheStartIsRefusedWithAnErrorLine) {
  attribution.SetUserId("before-start");
  attribution.Initialize();
  host.StepFrame();
  ASSERT_TRUE(SingularSdk::Started());
  EXPECT_EQ(SingularSdk::Started()->CustomUserId, "before-start") << "an id given first skips the wait";

  attribution.SetUserId("after-start");
  EXPECT_TRUE(Logged("[Analytics][Singular] SDK does not allow setting user id after initialization"));
  EXPECT_EQ(attribution.GetUserId(), "before-start");
  EXPECT_EQ(SingularSdk::CustomUserId(), "before-start");
}

TEST_F(SingularAnalyticsTest, ConsentSetsTheDataSharingLimitAndOnlyAgreementOptsIn) {
  attribution.SetUserTrackingConsent(false);
  EXPECT_EQ(SingularSdk::DataSharingLimits(), std::vector<bool>{true});
  EXPECT_EQ(SingularSdk::TrackingOptIns(), 0);
  attribution.SetUserTrackingConsent(true);
  EXPECT_EQ(SingularSdk::DataSharingLimits(), (std::vector<bool>{true, false}));
  EXPECT_EQ(SingularSdk::TrackingOptIns(), 1);
  EXPECT_EQ(SingularSdk::Calls(),
            (std::vector<std::string>{"LimitDataSharing true", "LimitDataSharing false", "TrackingOptIn"}));
}

TEST_F(SingularAnalyticsTest, EventsScreensPurchasesAndAdRevenueGoStraightToTheSdk) {
  attribution.SendEvent("CardEarned", AnalyticsParameterList{AnalyticsParameter("Name", "first"),
                                                             AnalyticsParameter("Value", 2),
                                                             AnalyticsParameter("Name", "second")});
  attribution.SetScreen("HubScreen");
  attribution.LogPurchase("purchase", Engine::Sdk::StoreProduct{"gems_100", 1.99, "EUR"});
  attribution.LogAdImpression(0.02, "USD", "network_a", "unit_1", "placement_1");

  const auto events = SingularSdk::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Name, "CardEarned");
  EXPECT_EQ(events[0].Attributes, (Engine::Sdk::SingularAttributes{{"Name", std::string("second")}, {"Value", 2.0}}));
  EXPECT_EQ(events[1].Name, "set_screen");
  EXPECT_EQ(events[1].Attributes, (Engine::Sdk::SingularAttributes{{"screen_name", std::string("HubScreen")}}));
  ASSERT_EQ(SingularSdk::Purchases().size(), 1u);
  EXPECT_EQ(SingularSdk::Purchases()[0].Product.storeSpecificId, "gems_100");
  EXPECT_FALSE(SingularSdk::Purchases()[0].IsRestored);
  EXPECT_TRUE(SingularSdk::Purchases()[0].Attributes.empty());
  ASSERT_EQ(SingularSdk::AdRevenues().size(), 1u);
  const auto ad = SingularSdk::AdRevenues()[0];
  EXPECT_EQ(ad.AdPlatform, "network_a");
  EXPECT_EQ(ad.Currency, "USD");
  EXPECT_DOUBLE_EQ(ad.Revenue, 0.02);
  EXPECT_EQ(ad.AdPlacementName, "placement_1");
  EXPECT_EQ(ad.AdUnitId, "unit_1");
  for (const char* line : {"[Analytics][Singular] Sending event CardEarned",
                           "[Analytics][Singular] Sending purchase of product gems_100",
                           "[Analytics][Singular] Logging ad of network network_a"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

}  // namespace
