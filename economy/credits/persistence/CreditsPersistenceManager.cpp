#include "economy/credits/persistence/CreditsPersistenceManager.hpp"

#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "persistence/database/SaveAction.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Persistence {

CreditsPersistenceManager::CreditsPersistenceManager(std::shared_ptr<Database::IDatabase> database,
                                                     std::shared_ptr<ICreditsConfigProvider> creditsConfigProvider)
    : creditsConfigProvider(std::move(creditsConfigProvider)), database(std::move(database)) {}

Engine::Task<std::shared_ptr<CreditsPersistenceManager>> CreditsPersistenceManager::Create(
    std::shared_ptr<Database::IDatabase> database, std::shared_ptr<ICreditsConfigProvider> creditsConfigProvider) {
  auto manager = std::make_shared<CreditsPersistenceManager>(std::move(database), std::move(creditsConfigProvider));
  co_await manager->Init();
  co_return manager;
}

Engine::Task<void> CreditsPersistenceManager::Init() {
  LoadDefaults();
  co_await LoadStoredCredits();
  moduleInitialized = true;
}

void CreditsPersistenceManager::LoadDefaults() {
  std::shared_ptr<const CreditConfig> config = creditsConfigProvider->GetCreditsConfig();
  for (const CreditConfigEntry& entry : config->credits) playerCredits[entry.Name] = entry.Value;
}

Engine::Task<void> CreditsPersistenceManager::LoadStoredCredits() {
  std::vector<CreditsDAO> rows = co_await database->GetTable<CreditsDAO>();
  for (const CreditsDAO& row : rows) {
    // A balance the game cannot have made (an edited or damaged file) is not played with: the
    // credit keeps its starting balance, and the line says so.
    if (row.CreditId.empty() || !std::isfinite(row.CreditValue) || row.CreditValue < 0.0) {
      Engine::Log::Error("The save's table " + CreditsDAO::Schema().Name() + ", row CreditId '" + row.CreditId +
                         "': the balance " + (std::ostringstream() << row.CreditValue).str() +
                         " is not a finite amount of at least 0; the credit keeps its starting balance");
      continue;
    }
    playerCredits[row.CreditId] = row.CreditValue;
  }
}

std::vector<std::string> CreditsPersistenceManager::CreditsKeys() const {
  std::vector<std::string> keys;
  keys.reserve(playerCredits.size());
  for (const auto& entry : playerCredits) keys.push_back(entry.first);
  return keys;
}

bool CreditsPersistenceManager::ContainsCredit(const std::string& creditName) const {
  if (!moduleInitialized) throw std::logic_error(ContainsBeforeInitError);
  return playerCredits.contains(creditName);
}

double CreditsPersistenceManager::GetCredit(const std::string& creditName) const {
  if (!ContainsCredit(creditName)) return 0.0;
  std::lock_guard lock(creditsLock);
  return playerCredits.at(creditName);
}

void CreditsPersistenceManager::SetCredit(const std::string& creditName, double value) {
  SetCredits({CreditsDAO(creditName, value)});
}

void CreditsPersistenceManager::SetCredits(const std::vector<CreditsDAO>& balances) {
  if (!moduleInitialized) {
    Engine::Log::Error(SetBeforeInitError);
    return;
  }
  if (balances.empty()) return;
  std::lock_guard lock(creditsLock);
  // Queued first: when the database refuses the write, memory keeps the balances it has.
  database->InsertData(balances);
  RestoreOnFailedSave(balances);
  for (const CreditsDAO& balance : balances) playerCredits[balance.CreditId] = balance.CreditValue;
}

// Within a player action, the balances before it come back should its rows not reach the
// file, so memory never shows credits the save does not hold.
void CreditsPersistenceManager::RestoreOnFailedSave(const std::vector<CreditsDAO>& balances) {
  if (!Database::SaveAction::IsOpen()) return;
  std::vector<std::pair<std::string, std::optional<double>>> before;
  for (const CreditsDAO& balance : balances) {
    auto held = playerCredits.find(balance.CreditId);
    before.emplace_back(balance.CreditId,
                        held == playerCredits.end() ? std::nullopt : std::optional<double>(held->second));
  }
  Database::SaveAction::UndoOnFailure([alive = std::weak_ptr<bool>(lifetime), this, before = std::move(before)] {
    if (alive.expired()) return;
    std::lock_guard lock(creditsLock);
    // Last first, so a credit written twice in the action gets its value from before both.
    for (auto entry = before.rbegin(); entry != before.rend(); ++entry) {
      if (entry->second) {
        playerCredits[entry->first] = *entry->second;
      } else {
        playerCredits.erase(entry->first);
      }
    }
  });
}

Engine::Task<void> CreditsPersistenceManager::Reset() {
  LoadDefaults();
  co_await LoadStoredCredits();
}

}  // namespace BrannicGames::Persistence
