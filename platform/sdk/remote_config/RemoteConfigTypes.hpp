#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Sdk {

// How the remote-configuration service's last fetch went.
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
  // Pending until a fetch has ended.
  LastFetchStatus Status = LastFetchStatus::Pending;
  FetchFailureReason FailureReason = FetchFailureReason::Invalid;
};

// Where a key's value comes from: nothing (static), an activated fetch (remote) or a registered
// default (default).
enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// One key's value as the service holds it: always text, also readable as a boolean or a number.
struct ConfigValue {
  std::string StringValue;
  ValueSource Source = ValueSource::StaticValue;

  // "true"/"1" (any case for "true") give true; anything else false.
  bool BooleanValue() const;
  // The number the text starts with, or 0 when it is not one.
  double DoubleValue() const;
};

// One error behind a failed fetch.
struct FetchErrorDetail {
  std::string Message;
  std::string StackTrace;
  std::string HelpLink;
};

// How a fetch ended: completed (its status says whether values arrived), failed, or cancelled.
struct FetchOutcome {
  enum class State { Completed, Failed, Canceled };
  State Result = State::Completed;
  // For a failure: what went wrong, and the errors behind it (one level).
  std::string Message;
  std::vector<FetchErrorDetail> InnerErrors;

  static FetchOutcome Completed() { return FetchOutcome{}; }
  static FetchOutcome Failed(std::string message, std::vector<FetchErrorDetail> inner = {}) {
    return FetchOutcome{State::Failed, std::move(message), std::move(inner)};
  }
  static FetchOutcome Canceled() { return FetchOutcome{State::Canceled, {}, {}}; }
};

}  // namespace Engine::Sdk
