#include "economy/credits/persistence/CreditsPersistenceManager.hpp"

#include <stdexcept>
#include <utility>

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
  for (const CreditsDAO& row : rows) playerCredits[row.CreditId] = row.CreditValue;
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
  for (const CreditsDAO& balance : balances) playerCredits[balance.CreditId] = balance.CreditValue;
}

Engine::Task<void> CreditsPersistenceManager::Reset() {
  LoadDefaults();
  co_await LoadStoredCredits();
}

}  // namespace BrannicGames::Persistence
