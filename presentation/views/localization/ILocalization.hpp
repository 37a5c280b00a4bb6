/*
 * Sets out what the game can ask of its translations: look-ups that return at once or as a task,
 * the language in use with events for its change, and the message that stands in for a missing
 * text. LocalizationService implements it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames::Localization {

// Texts by key in the player's language. Arguments are texts filled into the translation's
// placeholders ("{0}", "{1}", ...).
class ILocalization {
 public:
  virtual ~ILocalization() = default;

  // Carries no value; a listener that needs the code can ask CurrentLanguage or use the event
  // below.
  virtual Engine::Event<>& OnLanguageChange() = 0;
  // Carries the new language code.
  virtual Engine::Event<const std::string&>& OnLanguageChanged() = 0;
  virtual std::string CurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(const std::string& code) = 0;
  virtual std::vector<std::string> Languages() const = 0;
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::string TranslationNotFoundMessage() const = 0;
  virtual void SetTranslationNotFoundMessage(std::string message) = 0;
  virtual std::string Get(const std::string& key) = 0;
  virtual std::string GetAndFormat(const std::string& key, const std::vector<std::string>& args) = 0;
  virtual std::string Get(const std::string& key, const std::string& tableName, const std::vector<std::string>& args) = 0;
  // The locale applies to this look-up alone and comes before the arguments.
  virtual std::string Get(const std::string& key, const std::string& tableName, const std::string& locale,
                          const std::vector<std::string>& args) = 0;
  // Strings are taken by value so that a suspended look-up owns them after the caller's have gone.
  virtual Engine::Task<std::string> GetAsync(std::string key, std::string table, std::vector<std::string> args) = 0;
  virtual Engine::Task<std::string> GetAsync(std::string key) = 0;
  virtual bool ContainsKey(const std::string& key) const = 0;
};

}  // namespace BrannicGames::Localization
