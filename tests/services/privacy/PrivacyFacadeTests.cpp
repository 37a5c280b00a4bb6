/*
 * Tests the privacy facade, which picks a main provider, asks the player through it when no answer
 * is stored and passes later answers on to its subscribers. The consent-form provider becomes the
 * main one while its flow is available; otherwise the facade uses the GDPR popup. Answers are
 * given through the provider the facade itself holds, and the results are read from the popup
 * counter, the forwarded answers and the log. The other tests look at single providers: the
 * advertising id's fallbacks, the consent form's mapping of results and the reading of the purpose
 * string.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/loop/Application.hpp"
#include "platform/sdk/consent/ConsentFormSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/privacy/CMPPrivacyProvider.hpp"
#include "services/privacy/IDFAPrivacyProvider.hpp"
#include "services/privacy/PrivacyPolicy.hpp"
#include "services/privacy/cmp/CMP.hpp"
#include "tests/services/privacy/PrivacyFixture.hpp"
#include "tests/support/TaskFailure.hpp"

namespace Vantorel::Testing::Privacy {
namespace {

using BrannicGames::CMP::CMP;
using BrannicGames::CMP::ConsentFormStatus;
using BrannicGames::PrivacyPolicy::ConsentStatus;
using BrannicGames::PrivacyPolicy::PrivacyPolicy;
using BrannicGames::PrivacyPolicy::Providers::CMPPrivacyProvider;
using BrannicGames::PrivacyPolicy::Providers::IDFAPrivacyProvider;
using BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR;
using BrannicGames::PrivacyPolicy::Providers::PrivacyProviderBase;
using Purpose = CMPPrivacyProvider::PurposesConsents;
using ::testing::ElementsAre;

// The facade with the consent-form flow switched off (no form available), as on this game's
// builds, over the fixture's database and analytics.
class PrivacyFacadeTest : public PrivacyFixture {
 protected:
  // The members below are already initialised when this body runs, so the facade exists and the
  // handler can write to `forwarded`.
  PrivacyFacadeTest() {
    facade->RegisterOnMainPrivacyProviderConsentUpdate(Engine::HandlerKey::FromId(7),
                                                       [this](bool consent) { forwarded.push_back(consent); });
  }
  // This is the facade's provider, not the fixture's `gdpr`, which is a separate object with its
  // own popup counter. Answering through `gdpr` would not go through the provider the facade is
  // waiting on.
  std::shared_ptr<PrivacyPolicyGDPR> FacadeGdpr() { return facade->GetPrivacyProvider<PrivacyPolicyGDPR>(); }
  std::vector<std::string> PrivacyLines(Engine::LogType type) {
    std::vector<std::string> lines;
    // Keeps lines that start with the prefix, so that exact comparisons are not upset by what
    // other services write to the same log.
    for (const auto& line : log.Sink().Messages(type))
      if (line.rfind("[PrivacyPolicy]", 0) == 0) lines.push_back(line);
    return lines;
  }

  int facadePopups = 0;
  // Uses the provider, analytics and logger of the base fixture, whose constructor has run by now.
  // The popup callback just counts; the player's answer has to come from the test.
  std::shared_ptr<PrivacyPolicy> facade =
      std::make_shared<PrivacyPolicy>(provider, TableAndKey(), analytics, logger, [this] { ++facadePopups; });
  std::vector<bool> forwarded;
};

TEST_F(PrivacyFacadeTest, WithoutAnAnswerTheRequestOpensThePopupWaitsAndDoesNotAskForTheAdvertisingId) {
  // Not awaited, because it cannot complete until an answer is given further down.
  auto request = facade->RequestAllPrivacyPolicies();
  host.StepFrames(3);
  EXPECT_EQ(facadePopups, 1);
  EXPECT_FALSE(request.IsCompleted());

  auto second = facade->RequestAllPrivacyPolicies();
  // A second request while the first is waiting does not wait as well and does not fail: it
  // completes at once, logs an error and opens no second popup.
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_THAT(PrivacyLines(Engine::LogType::Error), ElementsAre("[PrivacyPolicy]Already requested privacy policies"));

  // Storing an answer is what ends the waiting request.
  Await(FacadeGdpr()->SetConsent(true));
  Await(request);
  EXPECT_EQ(facadePopups, 1);
  // The whole sequence in order. `is True` means the player has to be asked; with a stored answer
  // the same line says False. Nothing follows the last line, as the advertising id is not
  // requested.
  EXPECT_THAT(PrivacyLines(Engine::LogType::Log),
              ElementsAre("[PrivacyPolicy]Requesting current platform privacy policies.",
                          "[PrivacyPolicy]Current main privacy provider is "
                          "BrannicGames.PrivacyPolicy.Providers.PrivacyPolicyGDPR.",
                          "[PrivacyPolicy]Request for main privacy provider is True",
                          "[PrivacyPolicy]Requesting main privacy provider", "[PrivacyPolicy]Can request IDFA is False"));
  EXPECT_TRUE(forwarded.empty()) << "the answer that ended the request came before the forwarding";
}

TEST_F(PrivacyFacadeTest, WithAStoredAnswerNoPopupOpensAndLaterAnswersArePassedOn) {
  // Answered before the request, so the request finds it stored. This first answer is not passed
  // on either: `forwarded` below holds just the two that come after the request.
  Await(FacadeGdpr()->SetConsent(false));
  Await(facade->RequestAllPrivacyPolicies());
  EXPECT_EQ(facadePopups, 0);
  EXPECT_TRUE(log->Contains("[PrivacyPolicy]Request for main privacy provider is False"));

  Await(FacadeGdpr()->SetConsent(false));  // already refused: still an update
  Await(FacadeGdpr()->SetConsent(true));
  EXPECT_EQ(forwarded, (std::vector<bool>{false, true}));
}

TEST_F(PrivacyFacadeTest, TheMainProviderIsTheConsentFormOneWhileItsFlowIsAvailable) {
  // The main provider is chosen anew at each call: the same facade gives the GDPR provider here
  // and the consent-form one as soon as a form is available.
  EXPECT_EQ(Await(facade->GetMainPrivacyProvider()), FacadeGdpr());
  Engine::Sdk::ConsentFormSdk::SetFormAvailable(true);
  EXPECT_EQ(Await(facade->GetMainPrivacyProvider()), facade->GetPrivacyProvider<CMPPrivacyProvider>());

  Await(facade->OpenPrivacySettings());
  EXPECT_TRUE(log->Contains("[PrivacyPolicy]Opening privacy settings for "
                            "BrannicGames.PrivacyPolicy.Providers.CMPPrivacyProvider"));
  // The settings are opened by whichever provider is the main one at that moment, here through the
  // SDK's privacy options form.
  EXPECT_THAT(Engine::Sdk::ConsentFormSdk::Calls(), ElementsAre("ShowPrivacyOptionsForm"));
}

TEST_F(PrivacyFacadeTest, OnlyTheExactProviderClassIsFound) {
  EXPECT_NE(facade->GetPrivacyProvider<IDFAPrivacyProvider>(), nullptr);
  try {
    facade->GetPrivacyProvider<PrivacyProviderBase>();
    // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
    FAIL() << "no provider is of the base class itself";
  } catch (const std::out_of_range& error) {
    // The lookup compares the exact class: a provider derived from the requested class is not
    // accepted, and the miss is an exception, not a null pointer.
    EXPECT_STREQ(error.what(),
                 "Requested BrannicGames.PrivacyPolicy.IPrivacyProvider of type "
                 "BrannicGames.PrivacyPolicy.Providers.PrivacyProviderBase was not found.");
  }
}

TEST_F(PrivacyFacadeTest, TheAdvertisingIdProviderGivesItsFallbacksOffIos) {
  auto idfa = facade->GetPrivacyProvider<IDFAPrivacyProvider>();
  EXPECT_FALSE(Await(idfa->IsAvailable()));
  // Asking for availability leaves no warning. The warning belongs to reading the status, where
  // the caller gets a fallback, Agreed, in place of a real answer.
  EXPECT_TRUE(PrivacyLines(Engine::LogType::Warning).empty());
  EXPECT_EQ(Await(idfa->GetConsentStatus()), ConsentStatus::Agreed);
  EXPECT_THAT(PrivacyLines(Engine::LogType::Warning),
              ElementsAre("[PrivacyPolicy]BrannicGames.PrivacyPolicy.Providers.IDFAPrivacyProvider is only supported "
                          "on iOS Build. Expect fallback values here."));
  // An unsupported call still completes normally; the log line is the one sign that nothing was
  // done.
  Await(idfa->OpenConsentSettings());
  EXPECT_THAT(PrivacyLines(Engine::LogType::Error),
              ElementsAre("[PrivacyPolicy]BrannicGames.PrivacyPolicy.Providers.IDFAPrivacyProvider does not support "
                          "OpenConsentSettings"));
}

TEST_F(PrivacyFacadeTest, TheConsentFormProviderReadsTheFlowsResult) {
  auto cmp = facade->GetPrivacyProvider<CMPPrivacyProvider>();
  // UNANSWERED, ERROR and UNAVAILABLE all read as NotAnswered, so a failed or missing form is not
  // taken for a refusal.
  const std::vector<std::pair<ConsentFormStatus, ConsentStatus>> table{
      {ConsentFormStatus::UNANSWERED, ConsentStatus::NotAnswered}, {ConsentFormStatus::ERROR, ConsentStatus::NotAnswered},
      {ConsentFormStatus::UNAVAILABLE, ConsentStatus::NotAnswered}, {ConsentFormStatus::HAS_CONSENT, ConsentStatus::Agreed},
      {ConsentFormStatus::NO_CONSENT, ConsentStatus::Refused}};
  for (const auto& [result, status] : table) {
    CMP::SetConsentFormResult(result);
    EXPECT_EQ(Await(cmp->GetConsentStatus()), status);
    EXPECT_EQ(Await(cmp->HasGeneralConsent()), status == ConsentStatus::Agreed);
  }
  // The value 5 matches none of the statuses the provider maps. The task then fails with the
  // number in its message instead of falling back to NotAnswered.
  CMP::SetConsentFormResult(static_cast<ConsentFormStatus>(5));
  EXPECT_EQ(FailureOf(cmp->GetConsentStatus()), "Unmatched consent form status: 5");

  Await(cmp->SetConsent(true));
  EXPECT_TRUE(log->Contains("[PrivacyPolicy]BrannicGames.PrivacyPolicy.Providers.CMPPrivacyProvider does not support "
                            "SetConsent"));
}

TEST_F(PrivacyFacadeTest, EveryStoredFlowResultReachesTheConsentFormProvidersSubscribers) {
  auto cmp = facade->GetPrivacyProvider<CMPPrivacyProvider>();
  std::vector<bool> updates;
  cmp->RegisterOnConsentUpdate(Engine::HandlerKey::FromId(3), [&](bool consent) { updates.push_back(consent); });
  // Each pair of calls, setting a result and saving it, gives the subscriber one update: true for
  // HAS_CONSENT, then false for NO_CONSENT.
  CMP::SetConsentFormResult(ConsentFormStatus::HAS_CONSENT);
  CMP::SaveLastStatus();
  CMP::SetConsentFormResult(ConsentFormStatus::NO_CONSENT);
  CMP::SaveLastStatus();
  EXPECT_EQ(updates, (std::vector<bool>{true, false}));
}

// Uses no fixture, because the check is a static function that reads a preference. The test
// therefore points storage at its own folder and has to put the path back itself.
TEST(CMPPrivacyProviderSpecificConsent, ReadsOnePositionOfThePurposeString) {
  TempFolder folder;
  Engine::StoragePaths::SetPersistentDataPath(folder.Path());
  // BasicAds reads the second character: `1011` has a 0 there and gives false, `11` gives true.
  // DevelopAndImproveProducts reads the tenth, the single 1 in `0000000001`.
  const std::vector<std::tuple<std::string, Purpose, bool>> table{
      {"1011", Purpose::BasicAds, false},
      {"11", Purpose::BasicAds, true},
      {"1011", Purpose::CanStoreAndAccessInformationOnDevice, true},
      {"0000000001", Purpose::DevelopAndImproveProducts, true}};
  for (const auto& [purposes, purpose, expected] : table) {
    Engine::Preferences::SetString(CMPPrivacyProvider::PurposeConsentsKey, purposes);
    EXPECT_EQ(CMPPrivacyProvider::HasSpecificConsent(purpose), expected) << purposes;
  }
  Engine::Preferences::SetString(CMPPrivacyProvider::PurposeConsentsKey, "1");
  // A string too short for the purpose is an error and not a refusal: `1` has no second character.
  // A missing key ends the same way, even for a purpose that `1011` does cover.
  EXPECT_THROW(CMPPrivacyProvider::HasSpecificConsent(Purpose::BasicAds), std::out_of_range);
  Engine::Preferences::DeleteKey(CMPPrivacyProvider::PurposeConsentsKey);
  EXPECT_THROW(CMPPrivacyProvider::HasSpecificConsent(Purpose::CanStoreAndAccessInformationOnDevice), std::out_of_range);
  // The path is shared by the whole process, so it is reset before the temporary folder goes away.
  Engine::StoragePaths::ResetPersistentDataPath();
}

}  // namespace
}  // namespace Vantorel::Testing::Privacy
