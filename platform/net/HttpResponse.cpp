/*
 * Builds the two kinds of response, answered and unanswered, so that result, status and error
 * agree, and looks up headers by a linear scan.
 */
#include "platform/net/HttpResponse.hpp"

#include <utility>

#include "platform/text/EqualsIgnoreCase.hpp"

namespace Engine {

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) return value;
  // Tells a missing header from one present with an empty value.
  return std::nullopt;
}

HttpResponse HttpResponse::FromStatus(long status, HttpHeaders headers, const std::string& statusLine) {
  HttpResponse response;
  response.statusCode = status;
  response.headers = std::move(headers);
  // Everything below 400 counts as success, so 304 does while 400 does not.
  if (status >= 400) {
    response.result = HttpResult::ProtocolError;
    response.error = statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine;
  } else {
    response.result = HttpResult::Success;
  }
  return response;
}

HttpResponse HttpResponse::ConnectionFailure(std::string error) {
  HttpResponse response;
  response.result = HttpResult::ConnectionError;
  response.error = std::move(error);
  return response;
}

}  // namespace Engine
