#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/localization/LocalizationSettings.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "presentation/views/localization/LocalizationPersistence.hpp"

namespace BrannicGames::Localization {

// The game's texts over the engine's localisation package: a default table with fall-back to
// further tables, every known key, the chosen language kept in the database, and translations
// with written "\n" turned into line breaks. Its log lines carry the tag "Localization".
class LocalizationService final : public ILocalization {
 public:
  // Ready once the language is chosen, the package is initialised, its string tables are
  // preloaded and the keys are known, so no later look-up has to wait for a table. Fails when
  // any of those steps fails.
  static Engine::Task<std::shared_ptr<LocalizationService>> Create(
      std::shared_ptr<Database::IDatabaseProvider> databaseProvider, std::shared_ptr<ILogger> logger,
      std::string defaultTableName, std::vector<std::string> tableNames,
      std::shared_ptr<Engine::LocalizationSettings> settings);
  // The same over the package's current settings (std::logic_error when there are none).
  static Engine::Task<std::shared_ptr<LocalizationService>> Create(
      std::shared_ptr<Database::IDatabaseProvider> databaseProvider, std::shared_ptr<ILogger> logger,
      std::string defaultTableName, std::vector<std::string> tableNames);
  ~LocalizationService() override;
  LocalizationService(const LocalizationService&) = delete;
  LocalizationService& operator=(const LocalizationService&) = delete;

  Engine::Event<>& OnLanguageChange() override { return onLanguageChange_; }
  Engine::Event<const std::string&>& OnLanguageChanged() override { return onLanguageChanged_; }
  std::string CurrentLanguage() const override;
  // A code that is not an available locale is logged as an error; the language stays as it is.
  void SetCurrentLanguage(const std::string& code) override;
  std::vector<std::string> Languages() const override { return languages_; }
  std::vector<std::string> Keys() const override { return keys_; }
  std::string TranslationNotFoundMessage() const override;
  void SetTranslationNotFoundMessage(std::string message) override;
  std::string Get(const std::string& key) override;
  std::string GetAndFormat(const std::string& key, const std::vector<std::string>& args) override;
  std::string Get(const std::string& key, const std::string& tableName, const std::vector<std::string>& args) override;
  std::string Get(const std::string& key, const std::string& tableName, const std::string& locale,
                  const std::vector<std::string>& args) override;
  Engine::Task<std::string> GetAsync(std::string key, std::string table, std::vector<std::string> args) override;
  Engine::Task<std::string> GetAsync(std::string key) override;
  bool ContainsKey(const std::string& key) const override;

  const std::shared_ptr<Engine::LocalizationSettings>& LocalizationSettings() const { return localizationSettings_; }
  // Stops following the previous settings' locale changes and follows the new one's.
  void SetLocalizationSettings(std::shared_ptr<Engine::LocalizationSettings> settings);
  const LocalizationPersistence& Persistence() const { return localizationPersistence_; }

 private:
  LocalizationService(std::shared_ptr<Database::IDatabaseProvider> databaseProvider, std::shared_ptr<ILogger> logger,
                      std::string defaultTableName, std::shared_ptr<Engine::LocalizationSettings> settings);
  static Engine::Task<void> InitializeLocale(std::shared_ptr<LocalizationService> self);
  static Engine::Task<void> CacheTableKeys(std::shared_ptr<LocalizationService> self, std::string tableName);
  void Follow(const std::shared_ptr<Engine::LocalizationSettings>& settings);
  void Unfollow();
  void SelectLocale(const Engine::Locale& locale);
  bool IsFound(const std::string& translation) const { return translation != TranslationNotFoundMessage(); }
  // The default table's translation (with the arguments), else the further tables' (without).
  std::string GetWithFallBack(const std::string& key, const std::vector<std::string>& defaultTableArgs);

  std::string defaultTableName_;
  std::vector<std::string> tableNames_;
  std::vector<std::string> languages_;
  const Engine::Locale* currentLocale_ = nullptr;
  std::vector<std::string> keys_;
  std::shared_ptr<Engine::LocalizationSettings> localizationSettings_;
  LocalizationPersistence localizationPersistence_;
  std::shared_ptr<ILogger> logger_;
  Engine::Event<> onLanguageChange_;
  Engine::Event<const std::string&> onLanguageChanged_;
};

}  // namespace BrannicGames::Localization
