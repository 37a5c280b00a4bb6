/*
 * Reads and writes the language row and remembers the last code that passed through.
 * LocalizationService compares new choices with that remembered code to decide whether to write.
 */
#include "presentation/views/localization/LocalizationPersistence.hpp"

#include <stdexcept>

#include "presentation/views/localization/LocalizationDAO.hpp"

namespace BrannicGames::Localization {

LocalizationPersistence::LocalizationPersistence(const std::shared_ptr<Database::IDatabaseProvider>& databaseProvider,
                                                 std::shared_ptr<ILogger> logger)
    : logger_(std::move(logger)) {
  if (!databaseProvider) throw std::invalid_argument("LocalizationPersistence needs a database provider");
  database_ = databaseProvider->GetDatabase(false);
}

// The coroutine holds only a plain pointer to this object, which must therefore outlive the
// returned task.
Engine::Task<std::optional<std::string>> LocalizationPersistence::LoadLanguage() { return LoadSteps(this); }

Engine::Task<std::optional<std::string>> LocalizationPersistence::LoadSteps(LocalizationPersistence* self) {
  Engine::Task<std::vector<LocalizationDAO>> reading = self->database_->GetTable<LocalizationDAO>();
  std::vector<LocalizationDAO> rows = co_await reading;
  // An empty table is the normal first run, not an error; the cached code is left untouched.
  if (rows.empty()) {
    self->logger_->Log(PackageLogTags::Localization, "Couldn't load language from DB, returning null.");
    co_return std::nullopt;
  }
  std::string code = rows.front().LocaleCode;
  self->cachedLanguage_ = code;
  self->logger_->Log(PackageLogTags::Localization, "Loaded language code " + code + " from database.");
  co_return code;
}

void LocalizationPersistence::SaveLanguage(const std::string& languageCode) {
  logger_->Log(PackageLogTags::Localization, "Trying to save chosen language " + languageCode + " in database.");
  database_->InsertData(LocalizationDAO{0, languageCode});
  // Set after InsertData returns: if that call throws, the old code stays cached and the new one
  // still counts as unsaved.
  cachedLanguage_ = languageCode;
}

}  // namespace BrannicGames::Localization
