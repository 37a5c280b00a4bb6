#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One request as the game asks for it: a GET unless it names another method, with an optional
// body. Only http and https URLs are sent; header names and values must not carry line breaks,
// so outside text cannot add headers of its own, and the method must be a plain upper-case word.
struct HttpRequest {
  // Used when a caller asks for no time-out at all: no request may hang for ever.
  static constexpr std::chrono::milliseconds LongestTimeout{60000};

  std::string url;
  HttpHeaders headers;
  // The whole exchange, connection included. Zero or less means LongestTimeout.
  std::chrono::milliseconds timeout{LongestTimeout};
  // How much of the answer's body the caller keeps (HttpResponse::body). Zero: the body is read
  // and dropped. A body longer than this ends the exchange as a failure, so an answer that is
  // too large is never half kept.
  std::size_t maxBodyBytes = 0;
  // "GET", "POST", "PUT", "DELETE" ... sent as given.
  std::string method = "GET";
  // The bytes sent as the request's body; none when empty. Say what they are in a
  // "Content-Type" header.
  std::string body{};

  std::chrono::milliseconds EffectiveTimeout() const {
    return timeout.count() > 0 ? timeout : LongestTimeout;
  }
};

}  // namespace Engine
