#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/async/Task.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames::Firebase {

// A record may also say what makes a fetched value senseless to the game although every field
// fits (a price of 0, a threshold below 1, experience targets that fall): a free function
// RemoteRecordProblems(const T&) in the record's namespace, one line per fault naming the field.
template <class T>
concept ChecksRemoteRecord = requires(const T& record) {
  { RemoteRecordProblems(record) } -> std::convertible_to<std::vector<std::string>>;
};

// The game's tunable values by key, each a JSON text that the caller reads into a record.
// Reads are valid only once Initialized has completed: a read before that locks the service to
// its built-in defaults until the app restarts.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  // Raised once, right after completion.
  virtual Engine::Event<>& FinishedInitialization() = 0;
  virtual Engine::Task<bool> Initialized() const = 0;

  // The key's value read into T by field name, through T's nlohmann from_json: a member the
  // text lacks keeps the field's default, a member T lacks is ignored. No value (empty text)
  // gives no record. A built-in default that does not fit T throws the reader's error to the
  // caller. A remote value that does not fit T (a number out of its field's range included), or
  // that T's RemoteRecordProblems finds fault with, is logged as an error naming the key and
  // the field, and the built-in default is read instead, so a bad remote value cannot stop the
  // reader.
  template <class T>
  std::optional<T> GetValue(const std::string& key);

  // The key's text: the remote value when remote values are in use and hold it, else the
  // built-in default; an error line and the empty text when neither has it.
  virtual std::string GetValue(const std::string& key) = 0;
  // The outside service's text for the key (fetched or registered default), else empty.
  virtual std::string GetRemoteValue(const std::string& key) = 0;
  // The built-in default, else an error line and the empty text.
  virtual std::string GetDefaultValue(const std::string& key) = 0;

 protected:
  struct ResolvedValue {
    std::string text;
    // The text is a fetched value, not a built-in default.
    bool fetched = false;
  };
  // The early-read check (an error line, and the lock, before completion).
  virtual void ValidateInitialization() = 0;
  // GetValue's text, and where it came from.
  virtual ResolvedValue ResolveValue(const std::string& key) = 0;
  // A fetched value did not fit the record it is read into.
  virtual void ReportRecordMisfit(const std::string& key, const std::string& reason) = 0;

 private:
  template <class T>
  static T ReadRecord(const std::string& text) {
    return Engine::JsonReader::Parse(text).get<T>();
  }
};

template <class T>
std::optional<T> IRemoteConfig::GetValue(const std::string& key) {
  ValidateInitialization();
  ResolvedValue value = ResolveValue(key);
  if (value.text.empty()) return std::nullopt;
  if (value.fetched) {
    try {
      T record = ReadRecord<T>(value.text);
      if constexpr (ChecksRemoteRecord<T>) {
        std::vector<std::string> problems = RemoteRecordProblems(record);
        if (problems.empty()) return record;
        std::string joined;
        for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
        ReportRecordMisfit(key, joined);
      } else {
        return record;
      }
    } catch (const nlohmann::json::exception& error) {
      ReportRecordMisfit(key, error.what());
    } catch (const Engine::ContentException& error) {
      ReportRecordMisfit(key, error.what());
    }
    std::string fallback = GetDefaultValue(key);
    if (fallback.empty()) return std::nullopt;
    return ReadRecord<T>(fallback);
  }
  return ReadRecord<T>(value.text);
}

}  // namespace BrannicGames::Firebase
