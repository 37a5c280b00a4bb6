/*
 * Changes credit balances through the persistence manager and reports each change to analytics and
 * to subscribers. Adding and exchanging both end in ApplyChanges, which works out the new
 * balances, registers the undo announcement, writes the rows and then calls Report; SetCredits
 * follows the same order for one balance. Report either sends a change at once or adds it to the
 * sums that LogCumulativeTransaction later sends. Balances are not cached here: reads go to the
 * persistence manager.
 */
#include "economy/credits/Credits.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "economy/credits/CreditRange.hpp"
#include "economy/credits/analytics/CreditsAnalytics.hpp"
#include "economy/credits/persistence/CreditsPersistenceManager.hpp"
#include "persistence/database/SaveAction.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames {

Credits::Credits(std::shared_ptr<Persistence::ICreditsPersistenceManager> manager,
                 std::shared_ptr<Analytics::IAnalytics> analytics)
    : Credits(std::move(manager), std::make_shared<Analytics::CreditsAnalytics>(std::move(analytics))) {}

Credits::Credits(std::shared_ptr<Persistence::ICreditsPersistenceManager> manager,
                 std::shared_ptr<Analytics::ICreditsAnalytics> creditsAnalytics)
    : persistenceManager(std::move(manager)), creditsAnalytics(std::move(creditsAnalytics)) {}

Engine::Task<std::shared_ptr<Credits>> Credits::Create(
    std::shared_ptr<Persistence::ICreditsConfigProvider> creditsConfigProvider,
    std::shared_ptr<Database::IDatabaseProvider> databaseProvider, std::shared_ptr<Analytics::IAnalytics> analytics) {
  std::shared_ptr<Database::IDatabase> database = databaseProvider->GetDatabase(false);
  // The manager is awaited first, so a Credits object never exists without a finished one.
  std::shared_ptr<Persistence::CreditsPersistenceManager> manager =
      co_await Persistence::CreditsPersistenceManager::Create(std::move(database), std::move(creditsConfigProvider));
  co_return std::make_shared<Credits>(std::move(manager), std::move(analytics));
}

Engine::Task<std::shared_ptr<Credits>> Credits::Create(
    std::shared_ptr<Persistence::ICreditsConfigProvider> creditsConfigProvider,
    std::shared_ptr<Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<Analytics::IAnalyticsSettingsProvider> analyticsProvider) {
  std::shared_ptr<Credits> credits =
      co_await Create(std::move(creditsConfigProvider), std::move(databaseProvider), analyticsProvider->Analytics());
  // The provider must be set before batching is enabled, because EnableBatching reads its
  // placements and subscribes to it.
  credits->analyticsSettingsProvider = std::move(analyticsProvider);
  credits->EnableBatching();
  co_return credits;
}

// The flush handler captures this object, so it has to be unsubscribed before the object goes
// away.
Credits::~Credits() { DisableBatching(); }

void Credits::EnableBatching() {
  cumulativeTransactions.emplace();
  cumulativeTransactionsPlacements = analyticsSettingsProvider->CumulativeTransactionsPlacements();
  flushSubscription = analyticsSettingsProvider->OnLogCumulativeTransaction().Add(
      [this](const std::string& creditName, const std::string& placement) {
        LogCumulativeTransaction(creditName, placement);
      });
}

// Resetting the optional discards the sums not yet sent and makes Report send each change
// directly.
void Credits::DisableBatching() {
  if (analyticsSettingsProvider) analyticsSettingsProvider->OnLogCumulativeTransaction().Remove(flushSubscription);
  cumulativeTransactions.reset();
}

// Changes of +5, +3 and -2 under one placement are sent as a single 6. The sum goes back to zero
// only after the call returns, so a throwing send keeps it for the next request.
void Credits::LogCumulativeTransaction(const std::string& creditName, const std::string& placement) {
  if (!cumulativeTransactions) return;
  auto sum = cumulativeTransactions->find({creditName, placement});
  if (sum == cumulativeTransactions->end() || sum->second == 0.0) return;
  const std::string transactionId = NewTransactionId();
  creditsAnalytics->LogVirtualTransaction(transactionId, creditName, GetCreditValue(creditName), sum->second, placement);
  sum->second = 0.0;
}

Engine::Subscription Credits::SubscribeCreditChanged(CreditChangedHandler handler) {
  return creditChangedEvent.Subscribe(std::move(handler));
}

void Credits::UnsubscribeCreditChanged(const Engine::Subscription& subscription) {
  creditChangedEvent.Unsubscribe(subscription);
}

std::vector<std::string> Credits::CreditKeys() const { return persistenceManager->CreditsKeys(); }

double Credits::GetCreditValue(const std::string& creditName) const { return persistenceManager->GetCredit(creditName); }

void Credits::AddCredits(const std::string& creditName, double value, const std::string& placement) {
  ApplyChanges({CreditAmount(creditName, value)}, placement);
}

void Credits::AddCredits(const CreditAmount& creditAmount, const std::string& placement) {
  ApplyChanges({creditAmount}, placement);
}

void Credits::AddCredits(const std::map<std::string, double>& credit, const std::string& placement) {
  ApplyChanges(CreditAmount::FromDict(credit), placement);
}

void Credits::AddCredits(const std::vector<CreditAmount>& creditAmounts, const std::string& placement) {
  ApplyChanges(creditAmounts, placement);
}

// Unlike ApplyChanges, this also reports a change of zero: setting 10 over 10 still sends a
// transaction and raises the notification. It is never batched.
void Credits::SetCredits(const std::string& creditName, double value, const std::string& placement) {
  if (RefusedBalance(creditName, value, placement)) return;
  const double before = persistenceManager->GetCredit(creditName);
  AnnounceAgainOnFailedSave({creditName});
  persistenceManager->SetCredit(creditName, value);
  Report({Change{creditName, before, value - before}}, NewTransactionId(), placement, false);
}

bool Credits::ExchangeCredits(const std::map<std::string, double>& toSpend,
                              const std::map<std::string, double>& toReceive, const std::string& placement) {
  return ExchangeCredits(CreditAmount::FromDict(toSpend), CreditAmount::FromDict(toReceive), placement);
}

bool Credits::ExchangeCredits(const std::vector<CreditAmount>& toSpend, const std::vector<CreditAmount>& toReceive,
                              const std::string& placement) {
  // Checked against the balances before anything is received, so an exchange can't be paid for
  // with its own proceeds.
  if (!PlayerHasCredits(toSpend)) return false;
  // What is received comes first, then what is spent, all in one operation.
  std::vector<CreditAmount> deltas = toReceive;
  for (const CreditAmount& spent : toSpend) deltas.emplace_back(spent.Name(), -spent.Amount());
  // Can still refuse what the check above let through. With a balance of 10, two entries of 6 each
  // pass on their own, but the running balance goes 10, 4, -2 and the exchange answers false.
  return ApplyChanges(deltas, placement);
}

bool Credits::PlayerHasCredits(const std::map<std::string, double>& credits) const {
  return PlayerHasCredits(CreditAmount::FromDict(credits));
}

// Compares entry by entry without adding up repeated names; an empty list counts as affordable.
bool Credits::PlayerHasCredits(const std::vector<CreditAmount>& credits) const {
  for (const CreditAmount& credit : credits) {
    if (credit.Amount() > GetCreditValue(credit.Name())) return false;
  }
  return true;
}

Engine::Task<void> Credits::Reset() {
  co_await persistenceManager->Reset();
  // Sums not sent yet are dropped.
  if (analyticsSettingsProvider) {
    // Disabling first removes the old subscription; enabling alone would add a second one and run
    // the handler twice per request.
    DisableBatching();
    EnableBatching();
  }
}

bool Credits::RefusedBalance(const std::string& creditName, double balance, const std::string& placement) {
  // Comparisons with a value that is not a number are false, so Contains rejects it without a
  // separate test.
  if (CreditRange::Contains(balance)) return false;
  Engine::Log::Error(Engine::Format("[{0}] Refused the credit change of '{1}': {2} would become {3}, outside the range "
                                    "of balances {4} to {5}; no balance changed",
                                    GameLogTags::CREDITS, placement, creditName, Engine::FormatValue(balance),
                                    Engine::FormatValue(CreditRange::Lowest), Engine::FormatValue(CreditRange::Highest)));
  return true;
}

// With gold at 10 and deltas +5 and -3, the changes are (10, +5) and (15, -3) and the rows are 15
// and 12. Each intermediate balance must be in range, not just the last.
bool Credits::ApplyChanges(const std::vector<CreditAmount>& deltas, const std::string& placement) {
  std::vector<Change> changes;
  std::vector<Persistence::CreditsDAO> rows;
  std::unordered_map<std::string, double> balances;  // this operation's balances so far
  for (const CreditAmount& delta : deltas) {
    if (delta.Amount() == 0.0) continue;
    auto balance = balances.find(delta.Name());
    if (balance == balances.end()) {
      // A credit first changed here gets its row at 0 before the row of its new balance.
      if (!persistenceManager->ContainsCredit(delta.Name())) rows.emplace_back(delta.Name(), 0.0);
      // The stored balance is read once per credit; later deltas of that credit build on the
      // running value, since nothing has been written yet.
      balance = balances.emplace(delta.Name(), persistenceManager->GetCredit(delta.Name())).first;
    }
    changes.push_back(Change{delta.Name(), balance->second, delta.Amount()});
    balance->second += delta.Amount();
    // Checked before anything is written, so a refused operation leaves every balance as it was.
    if (RefusedBalance(delta.Name(), balance->second, placement)) return false;
    rows.emplace_back(delta.Name(), balance->second);
  }
  // An empty list or one of zeros succeeds without a write, a transaction or a notification.
  if (changes.empty()) return true;
  std::vector<std::string> names;
  names.reserve(changes.size());
  for (const Change& change : changes) names.push_back(change.name);
  AnnounceAgainOnFailedSave(std::move(names));
  persistenceManager->SetCredits(rows);
  Report(changes, NewTransactionId(), placement, true);
  return true;
}

// Works per change, not per credit: two entries for the same credit give two transactions and two
// notifications. Batched changes don't use the transaction id, since their sum gets a new one when
// it is sent.
void Credits::Report(const std::vector<Change>& changes, const std::string& transactionId,
                     const std::string& placement, bool batchable) {
  const bool batched = batchable && cumulativeTransactions &&
                       std::find(cumulativeTransactionsPlacements.begin(), cumulativeTransactionsPlacements.end(),
                                 placement) != cumulativeTransactionsPlacements.end();
  for (const Change& change : changes) {
    if (batched) {
      (*cumulativeTransactions)[{change.name, placement}] += change.delta;
    } else {
      // Guarded one change at a time, so a failed send skips neither this change's notification
      // nor the changes after it.
      RunAfterBalancesWritten("Sending a credit transaction", [&] {
        creditsAnalytics->LogVirtualTransaction(transactionId, change.name, change.before, change.delta, placement);
      });
    }
    creditChangedEvent.Raise(change.name);
  }
}

// Registered before the balances change, so that should the player action's save fail, the
// persistence has put the old balances back (undo steps run last first) before the views hear
// of them.
void Credits::AnnounceAgainOnFailedSave(std::vector<std::string> creditNames) {
  // The undo step may run after this object is destroyed, so the weak pointer is tested before any
  // member is touched.
  Database::SaveAction::UndoOnFailure([alive = std::weak_ptr<bool>(lifetime), this, creditNames = std::move(creditNames)] {
    if (alive.expired()) return;
    for (const std::string& name : creditNames) creditChangedEvent.Raise(name);
  });
}

// If generating the id throws, the failure is logged and the id stays empty; the balances are
// already written, so reporting goes on.
std::string Credits::NewTransactionId() {
  std::string id;
  RunAfterBalancesWritten("Making a transaction id", [&] { id = creditsAnalytics->GenerateUniqueString(); });
  return id;
}

}  // namespace BrannicGames
