#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/database/DatabaseProvider.hpp"
#include "services/analytics/AnalyticsService.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"
#include "services/privacy/UserConsentDao.hpp"
#include "tests/services/backends/BackendsFixture.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

namespace Vantorel::Testing::Privacy {

// A fresh install for the consent services: the save file Data.db in the temp data folder, the
// real analytics service over a recording back-end and the attribution back-end (its SDK
// stand-in records the tracking consent), a GDPR provider whose popup-open action is counted and
// whose texts are "<table>/<key>", and the consent-form stand-in and flow as at a new install.
// Restart() ends the "process" after the queued writes have run and starts a new one over the
// same save file and device preferences.
class PrivacyFixture : public BackendsFixture {
 protected:
  PrivacyFixture();
  ~PrivacyFixture() override;

  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 100) {
    if (host.StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    return task.GetResult();
  }
  // Steps frames until every queued database request has run.
  void Drain();
  void Restart();
  std::vector<BrannicGames::PrivacyPolicy::Providers::UserConsentDao> ConsentRows();
  std::vector<std::string> ConsentEvents() const;

  static BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR::LocalizedTextLookup TableAndKey();

  std::shared_ptr<BrannicGames::Database::DatabaseProvider> provider;
  std::shared_ptr<RecordingAnalyticsSystem> recorder;
  std::shared_ptr<BrannicGames::Analytics::AnalyticsService> analytics;
  std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> gdpr;
  int popupOpened = 0;

 private:
  void Start();
  std::vector<std::shared_ptr<BrannicGames::Analytics::IAnalyticsSystem>> backends;
};

}  // namespace Vantorel::Testing::Privacy
