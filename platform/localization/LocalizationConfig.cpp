/*
 * Reads the project's localisation set-up and checks that its locale codes agree with each other.
 * The locales are gathered in a local list and stored only once codes and fall-backs hold; the
 * startup locale is then checked against the stored list.
 */
#include "platform/localization/LocalizationConfig.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"

namespace Engine {

namespace {

bool HasCode(const std::vector<Locale>& locales, const std::string& code) {
  return std::any_of(locales.begin(), locales.end(), [&](const Locale& locale) { return locale.code == code; });
}

}  // namespace

void LocalizationConfig::Deserialize(const FieldReader& fields) {
  std::vector<Locale> locales;
  if (const nlohmann::json* list = fields.Find("locales")) {
    FieldScope scope = fields.Scope("locales");
    if (!list->is_array()) scope.Fail("expected a list of locales");
    for (const auto& item : *list) {
      // The order of the tests matters: operator[] on a const json object is undefined for a
      // missing key, so contains comes first.
      if (!item.is_object() || !item.contains("code") || !item["code"].is_string() ||
          item["code"].get<std::string>().empty()) {
        scope.Fail("every locale needs a non-empty \"code\"");
      }
      Locale locale;
      locale.code = item["code"].get<std::string>();
      if (item.contains("name") && item["name"].is_string()) locale.name = item["name"].get<std::string>();
      if (item.contains("fallback") && item["fallback"].is_string()) locale.fallbackCode = item["fallback"].get<std::string>();
      if (HasCode(locales, locale.code)) scope.Fail("the locale '" + locale.code + "' is listed twice");
      locales.push_back(std::move(locale));
    }
  }
  // A second pass, since a fall-back may stand further down the list: with "de" (fall-back "en")
  // written before "en", a check in the first loop would refuse "de".
  for (const Locale& locale : locales) {
    if (!locale.fallbackCode.empty() && !HasCode(locales, locale.fallbackCode)) {
      fields.Scope("locales").Fail("the fall-back '" + locale.fallbackCode + "' of '" + locale.code +
                                   "' is not a listed locale");
    }
  }
  // Without a "locales" field this stores an empty list, and a startup locale then fails.
  locales_ = std::move(locales);
  fields.Read("startupLocale", startupLocale_);
  if (!startupLocale_.empty() && !HasCode(locales_, startupLocale_)) {
    fields.Scope("startupLocale").Fail("'" + startupLocale_ + "' is not a listed locale");
  }
  fields.Read("defaultStringTable", defaultStringTable_);
  fields.Read("tableLabel", tableLabel_);
  fields.Read("noTranslationFoundMessage", noTranslationFoundMessage_);
}

}  // namespace Engine
