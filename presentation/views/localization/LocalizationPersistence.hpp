#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabase.hpp"
#include "persistence/database/IDatabaseProvider.hpp"

namespace BrannicGames::Localization {

// Keeps the chosen language code in the game's database.
class LocalizationPersistence {
 public:
  LocalizationPersistence(const std::shared_ptr<Database::IDatabaseProvider>& databaseProvider,
                          std::shared_ptr<ILogger> logger);

  // The stored code, or none on a first run.
  Engine::Task<std::optional<std::string>> LoadLanguage();
  // Queues the write and does not wait for it: the database reports its own failures.
  void SaveLanguage(const std::string& languageCode);
  // The code last loaded or saved; empty before either.
  const std::string& CachedLanguage() const { return cachedLanguage_; }

 private:
  static Engine::Task<std::optional<std::string>> LoadSteps(LocalizationPersistence* self);

  std::shared_ptr<Database::IDatabase> database_;
  std::shared_ptr<ILogger> logger_;
  std::string cachedLanguage_;
};

}  // namespace BrannicGames::Localization
