/*
 * Builds the database, analytics and GDPR provider that the privacy tests share, and can tear them
 * down and build them again to imitate a new run of the app. The consent SDK, CMP and preferences
 * are process-wide, so the constructor and destructor bring them to a known state around each
 * test.
 */
#include "tests/services/privacy/PrivacyFixture.hpp"

#include "platform/sdk/attribution/SingularSdk.hpp"
#include "platform/sdk/consent/ConsentFormSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/analytics/SingularAnalytics.hpp"
#include "services/privacy/UserConsentDao.hpp"
#include "services/privacy/cmp/CMP.hpp"

namespace Vantorel::Testing::Privacy {

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR;
using BrannicGames::PrivacyPolicy::Providers::UserConsentDao;

PrivacyFixture::PrivacyFixture() {
  Engine::Preferences::Reload();
  Engine::Sdk::ConsentFormSdk::ResetForTests();
  BrannicGames::CMP::CMP::ResetForTests();
  // Comes after the reset and before Start, and fixes the legacy flow to off; the destructor's
  // nullopt removes the override altogether.
  BrannicGames::CMP::CMP::OverrideLegacyFlowForTests(false);
  Start();
}

PrivacyFixture::~PrivacyFixture() {
  gdpr.reset();
  provider.reset();
  BrannicGames::CMP::CMP::OverrideLegacyFlowForTests(std::nullopt);
  BrannicGames::CMP::CMP::ResetForTests();
  Engine::Sdk::ConsentFormSdk::ResetForTests();
}

void PrivacyFixture::Start() {
  // Each start opens the same file in the same folder, so rows written before a Restart are found
  // again after it.
  provider = std::make_shared<DatabaseProvider>("Data", folder / "Data.db", DataMigrationOptions::Ignore, false,
                                                MigrationVersions{"1.0.0", {}});
  // A new recorder for each start, so after a Restart ConsentEvents lists just the events sent
  // since.
  recorder = std::make_shared<RecordingAnalyticsSystem>();
  analytics = std::make_shared<BrannicGames::Analytics::AnalyticsService>(logger);
  backends = {recorder, std::make_shared<BrannicGames::Analytics::SingularAnalytics>(logger)};
  analytics->AddAnalyticsSystem(backends);
  analytics->Initialize();
  gdpr = std::make_shared<PrivacyPolicyGDPR>(provider, TableAndKey(), analytics, logger, [this] { ++popupOpened; });
}

void PrivacyFixture::Drain() {
  const auto& database = provider->CachedDatabase();
  // Without an opened database there is no queue to wait for.
  if (!database) return;
  if (host.StepUntil([&] { return database->QueuedRequestCount() == 0; }, 100) < 0)
    throw std::runtime_error("the database queue did not drain in time");
}

void PrivacyFixture::Restart() {
  // Must come first: queued writes need the provider and the stepped frames to reach the file
  // before the objects are released.
  Drain();
  gdpr.reset();
  analytics.reset();
  backends.clear();
  provider.reset();
  // Done while no service exists, so that Start builds on reloaded preferences and a reset
  // attribution SDK.
  Engine::Preferences::Reload();
  Engine::Sdk::SingularSdk::Reset();
  Start();
}

std::vector<UserConsentDao> PrivacyFixture::ConsentRows() {
  return Await(provider->GetDatabase()->GetTable<UserConsentDao>());
}

std::vector<std::string> PrivacyFixture::ConsentEvents() const {
  std::vector<std::string> events;
  for (const auto& call : recorder->Calls("SendEvent")) events.push_back(call.Describe());
  return events;
}

PrivacyPolicyGDPR::LocalizedTextLookup PrivacyFixture::TableAndKey() {
  // Returns the table and key themselves, `table/key`, so a test can tell which text was looked
  // up.
  return [](const std::string& key, const std::string& table) { return table + "/" + key; };
}

}  // namespace Vantorel::Testing::Privacy
