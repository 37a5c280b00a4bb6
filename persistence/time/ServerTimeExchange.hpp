#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/database/DateTime.hpp"
#include "platform/net/HttpRequest.hpp"

namespace BrannicGames::EpochTime {

// The back-end's status request, whose answer carries the server's date in a header. The
// body of the answer is not used.
class ServerTimeExchange {
 public:
  ServerTimeExchange() = delete;

  static inline const std::string ResourceStatusPath = "/resource-status";
  static inline const std::string DateHeaderName = "X-Brannic-ISO-Date";
  static constexpr std::chrono::milliseconds BlockingTimeout{2000};

  // The request of the asynchronous providers.
  static Engine::HttpRequest AsyncRequest(int timeOutInSeconds);
  // The request of the one-shot date query: fixed headers and a 2000 ms time-out.
  static Engine::HttpRequest BlockingRequest();

  // Reads exactly "yyyy-MM-ddTHH:mm:ssZ" (a literal T and Z, no fraction, no offset, no
  // spaces) as a UTC date-time; anything else, an impossible date included, gives none.
  static std::optional<Database::DateTime> ParseServerDate(std::string_view text);
};

}  // namespace BrannicGames::EpochTime
