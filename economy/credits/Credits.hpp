#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/credits/CreditChangedEvent.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/credits/analytics/IAnalyticsSettingsProvider.hpp"
#include "economy/credits/analytics/ICreditsAnalytics.hpp"
#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "economy/credits/persistence/ICreditsPersistenceManager.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace BrannicGames {

// The credits service. Every balance stays within CreditRange (0 to 10^15): an operation that
// would take one outside it (below 0, beyond 10^15, infinite or not a number) is refused as a
// whole with an error line, and an exchange refused so answers false. Every operation is all or
// nothing: it works out all of its balances first and stores them as one write, and only then
// sends its analytics ("qv_virtual_transaction", one transaction id per operation) and raises one
// change notification per changed credit, in the order of its entries. A handler or analytics call
// that throws is logged and cannot leave a half-done operation behind.
//
// With an analytics settings provider, the changes of the placements it names are summed per
// credit and placement and sent when the provider asks; "credit_current" of such an event is
// the balance at that moment. The game makes its credits without one.
class Credits : public ICredits {
 public:
  Credits(std::shared_ptr<Persistence::ICreditsPersistenceManager> manager,
          std::shared_ptr<Analytics::IAnalytics> analytics);
  Credits(std::shared_ptr<Persistence::ICreditsPersistenceManager> manager,
          std::shared_ptr<Analytics::ICreditsAnalytics> creditsAnalytics);

  // Loads the defaults and the stored balances of the provider's database first.
  static Engine::Task<std::shared_ptr<Credits>> Create(std::shared_ptr<Persistence::ICreditsConfigProvider> creditsConfigProvider,
                                                       std::shared_ptr<Database::IDatabaseProvider> databaseProvider,
                                                       std::shared_ptr<Analytics::IAnalytics> analytics);
  static Engine::Task<std::shared_ptr<Credits>> Create(
      std::shared_ptr<Persistence::ICreditsConfigProvider> creditsConfigProvider,
      std::shared_ptr<Database::IDatabaseProvider> databaseProvider,
      std::shared_ptr<Analytics::IAnalyticsSettingsProvider> analyticsProvider);
  ~Credits() override;
  Credits(const Credits&) = delete;
  Credits& operator=(const Credits&) = delete;

  Engine::Subscription SubscribeCreditChanged(CreditChangedHandler handler) override;
  void UnsubscribeCreditChanged(const Engine::Subscription& subscription) override;
  std::vector<std::string> CreditKeys() const override;
  double GetCreditValue(const std::string& creditName) const override;
  void AddCredits(const std::string& creditName, double value, const std::string& placement) override;
  void AddCredits(const CreditAmount& creditAmount, const std::string& placement) override;
  void AddCredits(const std::map<std::string, double>& credit, const std::string& placement) override;
  void AddCredits(const std::vector<CreditAmount>& creditAmounts, const std::string& placement) override;
  void SetCredits(const std::string& creditName, double value, const std::string& placement) override;
  bool ExchangeCredits(const std::map<std::string, double>& toSpend, const std::map<std::string, double>& toReceive,
                       const std::string& placement) override;
  bool ExchangeCredits(const std::vector<CreditAmount>& toSpend, const std::vector<CreditAmount>& toReceive,
                       const std::string& placement) override;
  bool PlayerHasCredits(const std::map<std::string, double>& credits) const override;
  bool PlayerHasCredits(const std::vector<CreditAmount>& credits) const override;
  Engine::Task<void> Reset() override;

 private:
  // One credit's change within an operation: the balance before it and the delta.
  struct Change {
    std::string name;
    double before = 0.0;
    double delta = 0.0;
  };

  // Applies the non-zero deltas in order as one operation under one transaction id; false (and
  // nothing changed) when a balance would leave CreditRange.
  bool ApplyChanges(const std::vector<CreditAmount>& deltas, const std::string& placement);
  void AnnounceAgainOnFailedSave(std::vector<std::string> creditNames);
  // Sends (or, for a batched placement, sums) each change's analytics and raises its notification.
  void Report(const std::vector<Change>& changes, const std::string& transactionId, const std::string& placement,
              bool batchable);
  std::string NewTransactionId();
  // True, with an error line, when the balance lies outside CreditRange (or is not a number).
  static bool RefusedBalance(const std::string& creditName, double balance, const std::string& placement);
  // Starts summing with empty sums, the provider's placements and its flush requests.
  void EnableBatching();
  void DisableBatching();
  void LogCumulativeTransaction(const std::string& creditName, const std::string& placement);

  std::shared_ptr<Persistence::ICreditsPersistenceManager> persistenceManager;
  std::shared_ptr<Analytics::ICreditsAnalytics> creditsAnalytics;
  CreditChangedEvent creditChangedEvent;
  // Expires with this object; see AnnounceAgainOnFailedSave.
  std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
  std::shared_ptr<Analytics::IAnalyticsSettingsProvider> analyticsSettingsProvider;
  // Present only while batching: the sums per (credit name, placement).
  std::optional<std::map<std::pair<std::string, std::string>, double>> cumulativeTransactions;
  std::vector<std::string> cumulativeTransactionsPlacements;
  Engine::Subscription flushSubscription;
};

}  // namespace BrannicGames
