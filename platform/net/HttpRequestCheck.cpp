/*
 * Checks a request field by field, URL, method, then headers, and throws at the first rule broken;
 * a return means all of them passed.
 */
#include "platform/net/HttpRequestCheck.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/UrlForLog.hpp"

namespace Engine::Detail {
namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

void ValidateHttpRequest(const HttpRequest& request) {
  std::string_view url = request.url;
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
    throw std::invalid_argument("HTTP request needs an http or https URL: '" + UrlForLog(request.url) + "'");
  if (HasLineBreak(url) || url.find(' ') != std::string_view::npos)
    throw std::invalid_argument("HTTP request URL contains a space or a line break");
  const bool plainMethod = !request.method.empty() && request.method.size() <= 16 &&
                           request.method.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
  if (!plainMethod) throw std::invalid_argument("HTTP request method '" + request.method + "' is not a plain upper-case word");
  for (const auto& [name, value] : request.headers) {
    // A colon ends a header's name, so the name "A: b" with the value "c" would be read as header
    // "A" holding "b: c".
    if (name.empty() || HasLineBreak(name) || name.find(':') != std::string::npos || HasLineBreak(value))
      throw std::invalid_argument("HTTP request header '" + name + "' is malformed");
  }
}

}  // namespace Engine::Detail
