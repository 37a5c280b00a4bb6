#include "platform/net/HttpResponse.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

HttpResponse HttpResponse::FromStatus(long status, HttpHeaders headers, const std::string& statusLine) {
  HttpResponse response;
  response.statusCode = status;
  response.headers = std::move(headers);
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
