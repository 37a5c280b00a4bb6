#pragma once

#include <stdexcept>
#include <string>

#include "platform/net/HttpResponse.hpp"
#include "platform/text/UrlForLog.hpp"

namespace BrannicGames::Currency {

// A GET that ended without a usable answer: no connection, a time-out, or an error status.
// Its text is logged, so it names the URL without user-info or query.
class WebRequestException : public std::runtime_error {
 public:
  WebRequestException(const std::string& url, const Engine::HttpResponse& response)
      : std::runtime_error("Request to " + Engine::UrlForLog(url) + " failed: " + (response.error.empty() ? "no answer" : response.error)),
        statusCode_(response.statusCode) {}

  // 0 when no answer arrived.
  long StatusCode() const { return statusCode_; }

 private:
  long statusCode_;
};

}  // namespace BrannicGames::Currency
