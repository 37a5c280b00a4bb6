#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "economy/credits/persistence/ICreditsPersistenceManager.hpp"
#include "persistence/database/IDatabase.hpp"

namespace BrannicGames::Persistence {

// Balances start from the configuration's defaults, overridden by the rows earlier runs stored;
// loading writes nothing, so a credit gets its row on its first change.
class CreditsPersistenceManager : public ICreditsPersistenceManager {
 public:
  static constexpr const char* ContainsBeforeInitError = "Calling ContainsCredit before initializing Credits Module";
  static constexpr const char* SetBeforeInitError = "Calling SetCredit before initializing Credits Module";

  CreditsPersistenceManager(std::shared_ptr<Database::IDatabase> database,
                            std::shared_ptr<ICreditsConfigProvider> creditsConfigProvider);

  // A manager that has loaded its balances; fails with the configuration's or the read's error.
  static Engine::Task<std::shared_ptr<CreditsPersistenceManager>> Create(
      std::shared_ptr<Database::IDatabase> database, std::shared_ptr<ICreditsConfigProvider> creditsConfigProvider);
  Engine::Task<void> Init();

  std::vector<std::string> CreditsKeys() const override;
  // Throws std::logic_error before initialisation.
  bool ContainsCredit(const std::string& creditName) const override;
  // Refused with an error line before initialisation.
  void SetCredit(const std::string& creditName, double value) override;
  // 0 for a credit not held; throws std::logic_error before initialisation.
  double GetCredit(const std::string& creditName) const override;
  // Defaults again, then the stored rows again; a credit with neither keeps its balance.
  Engine::Task<void> Reset() override;
  void SetCredits(const std::vector<CreditsDAO>& balances) override;

  bool IsInitialized() const { return moduleInitialized; }

 private:
  void LoadDefaults();
  Engine::Task<void> LoadStoredCredits();
  void RestoreOnFailedSave(const std::vector<CreditsDAO>& balances);

  std::unordered_map<std::string, double> playerCredits;
  std::shared_ptr<ICreditsConfigProvider> creditsConfigProvider;
  std::shared_ptr<Database::IDatabase> database;
  mutable std::mutex creditsLock;
  bool moduleInitialized = false;
  // Expires with this object, so an undo step of a failed save that outlives it does nothing.
  std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
};

}  // namespace BrannicGames::Persistence
