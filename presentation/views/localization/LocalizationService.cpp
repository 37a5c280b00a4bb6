/*
 * Serves translations from the engine's settings object and keeps the selected locale, the saved
 * language and the listeners in step. Create builds the service in a fixed order: language,
 * package start-up, preload, then the keys of each table. Look-ups by key alone try the default
 * table and then the further ones, using the not-found message as the sign of a miss. Locale
 * changes arrive through SelectedLocaleChanged, pass through SelectLocale and go out as the two
 * language events.
 */
#include "presentation/views/localization/LocalizationService.hpp"

#include <algorithm>
#include <stdexcept>

#include "presentation/views/localization/LineEscapeFilter.hpp"

namespace BrannicGames::Localization {

namespace {
constexpr PackageLogTags kTag = PackageLogTags::Localization;
}  // namespace

// An ordinary function, not a coroutine, so missing settings throw at the call itself and not when
// the task is awaited.
Engine::Task<std::shared_ptr<LocalizationService>> LocalizationService::Create(
    std::shared_ptr<Database::IDatabaseProvider> databaseProvider, std::shared_ptr<ILogger> logger,
    std::string defaultTableName, std::vector<std::string> tableNames) {
  auto settings = Engine::LocalizationSettings::Current();
  if (!settings) throw std::logic_error("There are no localisation settings to start the localization service over");
  return Create(std::move(databaseProvider), std::move(logger), std::move(defaultTableName), std::move(tableNames),
                std::move(settings));
}

Engine::Task<std::shared_ptr<LocalizationService>> LocalizationService::Create(
    std::shared_ptr<Database::IDatabaseProvider> databaseProvider, std::shared_ptr<ILogger> logger,
    std::string defaultTableName, std::vector<std::string> tableNames,
    std::shared_ptr<Engine::LocalizationSettings> settings) {
  if (!logger) throw std::invalid_argument("LocalizationService needs a logger");
  if (!settings) throw std::invalid_argument("LocalizationService needs the localisation settings");
  logger->Log(kTag, "Starting localization service initialization.");
  // The constructor is private, which rules out std::make_shared. The logger is copied because it
  // is used again below.
  std::shared_ptr<LocalizationService> service(
      new LocalizationService(std::move(databaseProvider), logger, defaultTableName, settings));
  // The language has to come first: CacheTableKeys asks the settings for the selected locale to
  // decide which table to load.
  Engine::Task<void> locale = InitializeLocale(service);
  co_await locale;
  Engine::Task<void> initialized = settings->InitializationOperation();
  co_await initialized;
  Engine::Task<void> preloaded = settings->PreloadOperation();
  co_await preloaded;
  Engine::Task<void> cachedDefault = CacheTableKeys(service, defaultTableName);
  co_await cachedDefault;
  for (const auto& name : tableNames) {
    Engine::Task<void> cached = CacheTableKeys(service, name);
    co_await cached;
  }
  // Moved only now, since the loop above still reads the names. Until this line, look-ups with
  // fall-back know just the default table.
  service->tableNames_ = std::move(tableNames);
  logger->Log(kTag, "Finished localization service initialization.");
  co_return service;
}

// Members are initialised in the order the class declares them. The persistence must stay declared
// before logger_, as it copies the logger that logger_ then moves from.
LocalizationService::LocalizationService(std::shared_ptr<Database::IDatabaseProvider> databaseProvider,
                                         std::shared_ptr<ILogger> logger, std::string defaultTableName,
                                         std::shared_ptr<Engine::LocalizationSettings> settings)
    : defaultTableName_(std::move(defaultTableName)),
      localizationPersistence_(databaseProvider, logger),
      logger_(std::move(logger)) {
  Follow(settings);
  for (const auto& locale : settings->AvailableLocales()) languages_.push_back(locale.code);
  currentLocale_ = settings->SelectedLocale();
}

// The settings are shared and may live longer than the service, so their event must not keep a
// pointer to it.
LocalizationService::~LocalizationService() { Unfollow(); }

void LocalizationService::Follow(const std::shared_ptr<Engine::LocalizationSettings>& settings) {
  localizationSettings_ = settings;
  if (settings) settings->SelectedLocaleChanged.Add(this, &LocalizationService::SelectLocale);
}

void LocalizationService::Unfollow() {
  if (localizationSettings_) localizationSettings_->SelectedLocaleChanged.Remove(this, &LocalizationService::SelectLocale);
}

// Unfollow has to run while the member still names the old settings. Passing the same settings
// again removes and re-adds the handler, leaving one subscription.
void LocalizationService::SetLocalizationSettings(std::shared_ptr<Engine::LocalizationSettings> settings) {
  Unfollow();
  Follow(settings);
}

// Prefers the saved language and asks the package only when none is stored. The shared pointer
// parameter keeps the service alive while the steps wait.
Engine::Task<void> LocalizationService::InitializeLocale(std::shared_ptr<LocalizationService> self) {
  self->logger_->Log(kTag, "Trying to get language saved in the database.");
  Engine::Task<std::optional<std::string>> loading = self->localizationPersistence_.LoadLanguage();
  std::optional<std::string> saved = co_await loading;
  if (saved) {
    self->SetCurrentLanguage(*saved);
    self->logger_->Log(kTag, "Setting language '" + *saved + "' from database.");
    co_return;
  }
  Engine::Task<Engine::Locale> selecting = self->localizationSettings_->GetSelectedLocaleAsync();
  Engine::Locale selected = co_await selecting;
  // With nothing loaded, the cached code differs from this one, so a listed language is also
  // written to the database and the next start finds it there.
  self->SetCurrentLanguage(selected.code);
  self->logger_->Log(kTag, "Setting language '" + selected.code + "' selected by " +
                               Engine::LocalizationSettings::kPackageName);
}

// Adds one table's keys to keys_. Only the shared key list is used, so it doesn't matter which
// locale's table supplies it.
Engine::Task<void> LocalizationService::CacheTableKeys(std::shared_ptr<LocalizationService> self,
                                                       std::string tableName) {
  const Engine::Locale* selected = self->localizationSettings_->SelectedLocale();
  std::string code = selected ? selected->code : std::string();
  Engine::Task<std::shared_ptr<Engine::StringTable>> loading =
      self->localizationSettings_->GetStringTableAsync(tableName, code);
  std::shared_ptr<Engine::StringTable> table = co_await loading;
  // The keys are shared by every locale's table of the collection: a locale that lacks the
  // table still has its keys through another locale's.
  for (const auto& locale : self->localizationSettings_->AvailableLocales()) {
    if (table) break;
    table = self->localizationSettings_->GetStringTable(tableName, locale.code);
  }
  // Throwing here makes Create fail as well, so a misspelt table name shows up at start-up and not
  // at the first look-up.
  if (!table || !table->sharedData()) throw std::runtime_error("There is no string table '" + tableName + "'");
  for (const auto& entry : table->sharedData()->entries()) {
    // A key found in several tables is listed once, at its first place. The search is linear, so
    // the cost grows with the square of the number of keys.
    if (std::find(self->keys_.begin(), self->keys_.end(), entry.key) == self->keys_.end()) {
      self->keys_.push_back(entry.key);
    }
  }
}

std::string LocalizationService::CurrentLanguage() const { return currentLocale_ ? currentLocale_->code : std::string(); }

// Selects the locale in the settings and saves the code if needed. It raises neither language
// event itself; those come from SelectLocale.
void LocalizationService::SetCurrentLanguage(const std::string& code) {
  const Engine::Locale* locale = localizationSettings_->GetLocale(code);
  if (!locale) {
    // Without a locale there is nothing to select; the player keeps the language in use.
    logger_->LogError(kTag, "Can't set the language '" + code + "': it is not an available locale; keeping '" +
                                CurrentLanguage() + "'.");
    return;
  }
  // Set before the settings are told, so a handler run from inside SetSelectedLocale already reads
  // the new language.
  currentLocale_ = locale;
  localizationSettings_->SetSelectedLocale(*locale);
  bool listed = std::find(languages_.begin(), languages_.end(), code) != languages_.end();
  // Skips needless writes: after "de" was loaded, setting "de" writes nothing, while setting "fr"
  // saves it and makes it the cached code.
  if (listed && code != localizationPersistence_.CachedLanguage()) localizationPersistence_.SaveLanguage(code);
}

// The language is switched before the events go out, so listeners that fetch their texts again
// look them up in the new one. The event without a value comes first.
void LocalizationService::SelectLocale(const Engine::Locale& locale) {
  SetCurrentLanguage(locale.code);
  onLanguageChange_.Invoke();
  onLanguageChanged_.Invoke(locale.code);
}

std::string LocalizationService::TranslationNotFoundMessage() const {
  return localizationSettings_->NoTranslationFoundMessage();
}

// IsFound compares translations with this message, so it is both the visible text and the marker
// for a miss. A real translation with the same wording would count as missing.
void LocalizationService::SetTranslationNotFoundMessage(std::string message) {
  localizationSettings_->SetNoTranslationFoundMessage(std::move(message));
}

// Takes the first table that has the key: for a key held only by the second further table, the
// default and the first are tried and passed over.
std::string LocalizationService::GetWithFallBack(const std::string& key,
                                                 const std::vector<std::string>& defaultTableArgs) {
  std::string translation = Get(key, defaultTableName_, defaultTableArgs);
  if (IsFound(translation)) return translation;
  std::string result = TranslationNotFoundMessage();
  for (const auto& name : tableNames_) {
    translation = Get(key, name, {});
    // Get has already filtered this text. A second pass changes nothing, because filtered text
    // holds no backslash followed by "n".
    if (IsFound(translation)) return LineEscapeFilter::Filter(translation);
    // When all tables miss, the answer is what the last one returned; with no further tables it is
    // the message itself.
    result = translation;
  }
  return LineEscapeFilter::Filter(result);
}

std::string LocalizationService::Get(const std::string& key) { return GetWithFallBack(key, {}); }

std::string LocalizationService::GetAndFormat(const std::string& key, const std::vector<std::string>& args) {
  return GetWithFallBack(key, args);
}

std::string LocalizationService::Get(const std::string& key, const std::string& tableName,
                                     const std::vector<std::string>& args) {
  // Returning the message lets the fall-back methods treat a missing locale like any other miss.
  if (!currentLocale_) return TranslationNotFoundMessage();
  return LineEscapeFilter::Filter(localizationSettings_->GetLocalizedString(tableName, key, *currentLocale_, args));
}

std::string LocalizationService::Get(const std::string& key, const std::string& tableName, const std::string& locale,
                                     const std::vector<std::string>& args) {
  // An unlisted locale gives an empty text and a log entry, not the not-found message, so the two
  // cases can be told apart.
  if (std::find(languages_.begin(), languages_.end(), locale) == languages_.end()) {
    logger_->LogError(kTag, "Locale `" + locale + "` was not found.");
    return "";
  }
  const Engine::Locale* found = localizationSettings_->GetLocale(locale);
  return LineEscapeFilter::Filter(localizationSettings_->GetLocalizedString(tableName, key, *found, args));
}

// The arguments live in the coroutine and can be moved onward. The service itself is held by a
// plain pointer and must outlive the task.
Engine::Task<std::string> LocalizationService::GetAsync(std::string key, std::string table,
                                                        std::vector<std::string> args) {
  if (!currentLocale_) co_return TranslationNotFoundMessage();
  Engine::Task<std::string> looking =
      localizationSettings_->GetLocalizedStringAsync(std::move(table), std::move(key), *currentLocale_, std::move(args));
  std::string translation = co_await looking;
  co_return LineEscapeFilter::Filter(translation);
}

// Follows the same table order as GetWithFallBack, waiting for one table before trying the next;
// no arguments are filled in.
Engine::Task<std::string> LocalizationService::GetAsync(std::string key) {
  Engine::Task<std::string> first = GetAsync(key, defaultTableName_, {});
  std::string translation = co_await first;
  if (IsFound(translation)) co_return translation;
  std::string result = TranslationNotFoundMessage();
  // Iterating over a copy keeps the loop independent of the member while the coroutine is
  // suspended.
  std::vector<std::string> names = tableNames_;
  for (const auto& name : names) {
    Engine::Task<std::string> further = GetAsync(key, name, {});
    translation = co_await further;
    if (IsFound(translation)) co_return LineEscapeFilter::Filter(translation);
    result = translation;
  }
  co_return LineEscapeFilter::Filter(result);
}

// Answers from the keys gathered in Create, whatever the language. A known key can still lack a
// translation in the current one, so true doesn't promise that Get finds a text.
bool LocalizationService::ContainsKey(const std::string& key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace BrannicGames::Localization
