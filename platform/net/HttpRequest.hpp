#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One GET as the game asks for it. Only http and https URLs are sent; header names and values
// must not carry line breaks, so outside text cannot add headers of its own.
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

  std::chrono::milliseconds EffectiveTimeout() const {
    return timeout.count() > 0 ? timeout : LongestTimeout;
  }
};

}  // namespace Engine
