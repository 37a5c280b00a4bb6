/*
 * Builds a "mailto:" link from three escaped parts and hands it to the URL opener.
 */
#include "services/bug_reports/EmailHelper.hpp"

#include "platform/net/PercentEncoding.hpp"

namespace Vantorel {

EmailHelper::EmailHelper(std::string email, std::string subject, std::string body)
    : email(std::move(email)), subject(std::move(subject)), body(std::move(body)) {}

std::string EmailHelper::EscapeURL(const std::string& url) { return Engine::PercentEncode(url); }

std::string EmailHelper::EscapeAddress(const std::string& address) {
  const auto at = address.rfind('@');
  if (at == std::string::npos) return EscapeURL(address);
  return EscapeURL(address.substr(0, at)) + "@" + EscapeURL(address.substr(at + 1));
}

std::string EmailHelper::Link() const {
  return "mailto:" + EscapeAddress(email) + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

bool EmailHelper::Send(Engine::UrlOpener& opener) const { return opener.Open(Link()); }

}  // namespace Vantorel
