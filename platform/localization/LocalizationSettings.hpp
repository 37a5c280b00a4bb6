#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/localization/AssetTable.hpp"
#include "platform/localization/Locale.hpp"
#include "platform/localization/LocalizationConfig.hpp"
#include "platform/localization/StringTable.hpp"

namespace Engine {

class ContentDatabase;

// The localisation package: the project's locales in their fixed order, the selected locale
// with its change notification, and the string and asset tables of every collection and locale.
// Tables come from the content (every table that carries the config's table label) or are added
// in code. Initialisation loads the asset tables, the preload the string tables; both happen once,
// however often they are awaited, and need a running frame loop when tables come from content.
//
// The settings of a thread are the last made there and still alive (Current()), so that scene
// components bound to a localised text find them, as they find the content database.
class LocalizationSettings : public std::enable_shared_from_this<LocalizationSettings> {
 public:
  // The name the package gives itself in log lines ("selected by <name>").
  static constexpr const char* kPackageName = "Engine Localization";

  // `content` may be null: then only tables added in code exist.
  static std::shared_ptr<LocalizationSettings> Create(std::shared_ptr<const LocalizationConfig> config,
                                                      ContentDatabase* content);
  ~LocalizationSettings();
  LocalizationSettings(const LocalizationSettings&) = delete;
  LocalizationSettings& operator=(const LocalizationSettings&) = delete;

  // Null when none is alive on this thread.
  static std::shared_ptr<LocalizationSettings> Current();

  const std::vector<Locale>& AvailableLocales() const { return config_->locales(); }
  // Null for a code that is not one of the available locales.
  const Locale* GetLocale(const std::string& code) const;

  // The config's startup locale (the first available one when it names none) until another is
  // selected; null only when there are no locales.
  const Locale* SelectedLocale() const { return selected_; }
  // Selecting the locale that is selected already changes nothing and notifies nobody.
  // std::invalid_argument for a locale that is not one of the available locales.
  void SetSelectedLocale(const Locale& locale);
  Event<const Locale&> SelectedLocaleChanged;
  // The selected locale once initialisation has completed.
  Task<Locale> GetSelectedLocaleAsync();

  Task<void> InitializationOperation();
  Task<void> PreloadOperation();
  bool IsPreloaded() const { return preloaded_; }

  const std::string& DefaultStringTableName() const { return config_->defaultStringTable(); }
  const std::string& NoTranslationFoundMessage() const { return noTranslationFound_; }
  void SetNoTranslationFoundMessage(std::string message) { noTranslationFound_ = std::move(message); }

  // A table made in code; it replaces a loaded one of the same collection and locale.
  void AddStringTable(std::shared_ptr<StringTable> table);
  void AddAssetTable(std::shared_ptr<AssetTable> table);
  // Null when there is no such table (yet).
  std::shared_ptr<StringTable> GetStringTable(const std::string& collection, const std::string& localeCode) const;
  std::shared_ptr<AssetTable> GetAssetTable(const std::string& collection, const std::string& localeCode) const;
  // The table once the preload has completed (null when there is none).
  Task<std::shared_ptr<StringTable>> GetStringTableAsync(std::string collection, std::string localeCode);

  // The translation of the key in the locale, else in its fall-backs in turn, else the
  // no-translation text. With arguments the translation is a composite format ("{0}", ...) of
  // them; a format naming more arguments than given throws FormatException.
  std::string GetLocalizedString(const std::string& collection, const std::string& key, const Locale& locale,
                                 const std::vector<std::string>& args = {}) const;
  // The same once the preload has completed.
  Task<std::string> GetLocalizedStringAsync(std::string collection, std::string key, Locale locale,
                                            std::vector<std::string> args = {});
  // The localised asset of the key in the locale, else in its fall-backs; null when none.
  const AssetTableEntry* GetAssetEntry(const std::string& collection, const std::string& key, const Locale& locale) const;

 private:
  LocalizationSettings(std::shared_ptr<const LocalizationConfig> config, ContentDatabase* content);
  static Task<void> RunInitialization(std::shared_ptr<LocalizationSettings> self);
  static Task<void> RunPreload(std::shared_ptr<LocalizationSettings> self);
  bool ContentHasTables() const;
  // The locale and then its fall-backs, each once.
  std::vector<const Locale*> LookupChain(const Locale& locale) const;

  std::shared_ptr<const LocalizationConfig> config_;
  ContentDatabase* content_;
  const Locale* selected_ = nullptr;
  std::string noTranslationFound_;
  std::vector<std::shared_ptr<StringTable>> stringTables_;
  std::vector<std::shared_ptr<AssetTable>> assetTables_;
  std::optional<Task<void>> initialization_;
  std::optional<Task<void>> preload_;
  bool preloaded_ = false;
};

}  // namespace Engine
