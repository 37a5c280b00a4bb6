#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/localization/Locale.hpp"

namespace Engine {

// The project's localisation set-up, one content asset:
//   {"$type": "LocalizationConfig", "address": "Localization/Settings",
//    "locales": [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch", "fallback": "en"}],
//    "startupLocale": "en", "defaultStringTable": "General", "tableLabel": "LocalizationTables",
//    "noTranslationFoundMessage": "No translation found"}
// The locales keep the order written here. Every string and asset table of the project carries
// `tableLabel`, so one label load finds them all.
class LocalizationConfig final : public Asset {
 public:
  const std::vector<Locale>& locales() const { return locales_; }
  const std::string& startupLocale() const { return startupLocale_; }
  const std::string& defaultStringTable() const { return defaultStringTable_; }
  const std::string& tableLabel() const { return tableLabel_; }
  const std::string& noTranslationFoundMessage() const { return noTranslationFoundMessage_; }

  void SetLocales(std::vector<Locale> locales) { locales_ = std::move(locales); }
  void SetStartupLocale(std::string code) { startupLocale_ = std::move(code); }
  void SetDefaultStringTable(std::string name) { defaultStringTable_ = std::move(name); }
  void SetTableLabel(std::string label) { tableLabel_ = std::move(label); }

  // Throws ContentException for a locale without a code, a code given twice, or a startup
  // locale or fall-back that names no locale of the list.
  void Deserialize(const FieldReader& fields) override;

 private:
  std::vector<Locale> locales_;
  std::string startupLocale_;
  std::string defaultStringTable_ = "General";
  std::string tableLabel_ = "LocalizationTables";
  std::string noTranslationFoundMessage_ = "No translation found";
};

}  // namespace Engine
