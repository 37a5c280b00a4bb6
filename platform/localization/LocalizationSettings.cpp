/*
 * Keeps the selected locale and the loaded tables, and answers lookups by walking from a locale
 * through its fall-backs. Asset tables arrive with the initialisation and string tables with the
 * preload, which awaits the initialisation first. Both operations run as one stored task that
 * later callers share. The synchronous getters see just the tables present at that moment; the
 * asynchronous string getters await the preload and then call them.
 */
#include "platform/localization/LocalizationSettings.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/content/ContentDatabase.hpp"
#include "platform/localization/FormatStrings.hpp"

namespace Engine {

namespace {

// Weak, so being current keeps no settings alive; whoever called Create owns them.
thread_local std::weak_ptr<LocalizationSettings> current;

// Keeps one table per pair of collection and locale code: a table with the same pair takes the old
// one's place in the list, otherwise it goes to the end. The table must not be null, which both
// callers check.
template <class Table>
void Replace(std::vector<std::shared_ptr<Table>>& tables, std::shared_ptr<Table> table) {
  auto same = std::find_if(tables.begin(), tables.end(), [&](const auto& existing) {
    return existing->collection() == table->collection() && existing->localeCode() == table->localeCode();
  });
  if (same != tables.end()) {
    *same = std::move(table);
  } else {
    tables.push_back(std::move(table));
  }
}

template <class Table>
std::shared_ptr<Table> Find(const std::vector<std::shared_ptr<Table>>& tables, const std::string& collection,
                            const std::string& localeCode) {
  for (const auto& table : tables) {
    if (table->collection() == collection && table->localeCode() == localeCode) return table;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<LocalizationSettings> LocalizationSettings::Create(std::shared_ptr<const LocalizationConfig> config,
                                                                   ContentDatabase* content) {
  if (!config) throw std::invalid_argument("LocalizationSettings needs a config");
  // The constructor is private, so std::make_shared can't reach it. Ownership by a shared pointer
  // is required, because the two operations call shared_from_this().
  std::shared_ptr<LocalizationSettings> settings(new LocalizationSettings(std::move(config), content));
  current = settings;
  return settings;
}

// The message is read through config_, which is declared and so initialised earlier; the parameter
// has been moved from by then. selected_ points into the config's own locale list, so config_ has
// to be held as long as the settings live.
LocalizationSettings::LocalizationSettings(std::shared_ptr<const LocalizationConfig> config, ContentDatabase* content)
    : config_(std::move(config)), content_(content), noTranslationFound_(config_->noTranslationFoundMessage()) {
  if (!config_->startupLocale().empty()) selected_ = GetLocale(config_->startupLocale());
  // Also reached when the startup code names no listed locale, as a config filled through its
  // setters may do.
  if (!selected_ && !config_->locales().empty()) selected_ = &config_->locales().front();
}

LocalizationSettings::~LocalizationSettings() = default;

std::shared_ptr<LocalizationSettings> LocalizationSettings::Current() { return current.lock(); }

const Locale* LocalizationSettings::GetLocale(const std::string& code) const {
  for (const Locale& locale : config_->locales()) {
    if (locale.code == code) return &locale;
  }
  return nullptr;
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
  // The listed locale is kept, not the caller's object, which may be a temporary. GetLocale gives
  // the same address for the same code, so comparing pointers is enough to spot an unchanged
  // selection.
  const Locale* listed = GetLocale(locale.code);
  if (!listed) throw std::invalid_argument("'" + locale.code + "' is not an available locale");
  if (listed == selected_) return;
  // Stored before the event is raised, so a handler that asks for SelectedLocale() gets the new
  // one.
  selected_ = listed;
  SelectedLocaleChanged.Invoke(*listed);
}

Task<Locale> LocalizationSettings::GetSelectedLocaleAsync() {
  Task<void> initialized = InitializationOperation();
  co_await initialized;
  if (!selected_) throw std::logic_error("The localisation has no locales");
  co_return *selected_;
}

// True when at least one content entry carries the table label. Both loads ask this first, so
// settings that live on tables added in code never request a label the content doesn't have.
bool LocalizationSettings::ContentHasTables() const {
  if (!content_) return false;
  const std::string& label = config_->tableLabel();
  return std::any_of(content_->Entries().begin(), content_->Entries().end(), [&](const ContentEntry& entry) {
    return std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end();
  });
}

Task<void> LocalizationSettings::InitializationOperation() {
  // The first call starts the work and later calls get the same task. It is never reset, so the
  // load isn't repeated.
  if (!initialization_) initialization_ = RunInitialization(shared_from_this());
  return *initialization_;
}

// Static, with the shared pointer as a by-value parameter: the coroutine frame owns a reference,
// so the settings stay alive while the load is pending.
Task<void> LocalizationSettings::RunInitialization(std::shared_ptr<LocalizationSettings> self) {
  if (!self->ContentHasTables()) co_return;
  Task<std::vector<std::shared_ptr<Asset>>> loading = self->content_->LoadAssetsAsync<Asset>(self->config_->tableLabel());
  std::vector<std::shared_ptr<Asset>> assets = co_await loading;
  for (const auto& asset : assets) {
    if (auto table = std::dynamic_pointer_cast<AssetTable>(asset)) {
      // Checked after the await, so a table added in code before or during the load is kept. Of
      // two loaded tables with the same pair, the first stays.
      if (!Find(self->assetTables_, table->collection(), table->localeCode())) self->assetTables_.push_back(table);
    }
  }
}

Task<void> LocalizationSettings::PreloadOperation() {
  if (!preload_) preload_ = RunPreload(shared_from_this());
  return *preload_;
}

Task<void> LocalizationSettings::RunPreload(std::shared_ptr<LocalizationSettings> self) {
  // Awaiting the initialisation first means the asset tables are in place too by the time
  // preloaded_ turns true.
  Task<void> initialized = self->InitializationOperation();
  co_await initialized;
  if (self->ContentHasTables()) {
    Task<std::vector<std::shared_ptr<Asset>>> loading =
        self->content_->LoadAssetsAsync<Asset>(self->config_->tableLabel());
    std::vector<std::shared_ptr<Asset>> assets = co_await loading;
    for (const auto& asset : assets) {
      if (auto table = std::dynamic_pointer_cast<StringTable>(asset)) {
        // A table added in code stands in for the content's.
        if (!Find(self->stringTables_, table->collection(), table->localeCode())) self->stringTables_.push_back(table);
      }
    }
  }
  // Set last, and also when the content has no tables; a load that throws leaves it false.
  self->preloaded_ = true;
}

// No event is raised here: listeners of a localised text see the new table's words at the next
// change of locale.
void LocalizationSettings::AddStringTable(std::shared_ptr<StringTable> table) {
  if (!table) throw std::invalid_argument("AddStringTable: no table");
  Replace(stringTables_, std::move(table));
}

void LocalizationSettings::AddAssetTable(std::shared_ptr<AssetTable> table) {
  if (!table) throw std::invalid_argument("AddAssetTable: no table");
  Replace(assetTables_, std::move(table));
}

std::shared_ptr<StringTable> LocalizationSettings::GetStringTable(const std::string& collection,
                                                                  const std::string& localeCode) const {
  return Find(stringTables_, collection, localeCode);
}

std::shared_ptr<AssetTable> LocalizationSettings::GetAssetTable(const std::string& collection,
                                                                const std::string& localeCode) const {
  return Find(assetTables_, collection, localeCode);
}

Task<std::shared_ptr<StringTable>> LocalizationSettings::GetStringTableAsync(std::string collection,
                                                                             std::string localeCode) {
  Task<void> preloaded = PreloadOperation();
  co_await preloaded;
  co_return GetStringTable(collection, localeCode);
}

// With "de" falling back to "en", the chain for "de" is de, en. Should "en" name "de" in turn, the
// search finds "de" already in the chain and the loop ends. The walk uses the listed locale's
// fall-back, not the one in the argument, and a code that isn't listed gives an empty chain.
std::vector<const Locale*> LocalizationSettings::LookupChain(const Locale& locale) const {
  std::vector<const Locale*> chain;
  const Locale* next = GetLocale(locale.code);
  while (next && std::find(chain.begin(), chain.end(), next) == chain.end()) {
    chain.push_back(next);
    next = next->fallbackCode.empty() ? nullptr : GetLocale(next->fallbackCode);
  }
  return chain;
}

std::string LocalizationSettings::GetLocalizedString(const std::string& collection, const std::string& key,
                                                     const Locale& locale, const std::vector<std::string>& args) const {
  for (const Locale* candidate : LookupChain(locale)) {
    auto table = GetStringTable(collection, candidate->code);
    // A missing table and a missing key are treated alike: the next fall-back is tried.
    if (!table) continue;
    std::optional<std::string> translation = table->Find(key);
    if (!translation) continue;
    // Without arguments the text skips the formatter, so "{0}" and doubled braces come out as
    // written.
    return args.empty() ? *translation : FormatStrings(*translation, args);
  }
  return noTranslationFound_;
}

// The parameters are taken by value because the coroutine uses them after the await, when the
// caller's own strings may be gone.
Task<std::string> LocalizationSettings::GetLocalizedStringAsync(std::string collection, std::string key, Locale locale,
                                                                std::vector<std::string> args) {
  Task<void> preloaded = PreloadOperation();
  co_await preloaded;
  co_return GetLocalizedString(collection, key, locale, args);
}

// Follows the same chain as the string lookup, but a miss in all its locales gives null instead of
// a message.
const AssetTableEntry* LocalizationSettings::GetAssetEntry(const std::string& collection, const std::string& key,
                                                           const Locale& locale) const {
  for (const Locale* candidate : LookupChain(locale)) {
    auto table = GetAssetTable(collection, candidate->code);
    if (!table) continue;
    if (const AssetTableEntry* entry = table->FindByKey(key)) return entry;
  }
  return nullptr;
}

}  // namespace Engine
