#include "services/bug_reports/EmailHelper.hpp"

#include <cctype>

namespace Vantorel {
namespace {
bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
}  // namespace

EmailHelper::EmailHelper(std::string email, std::string subject, std::string body)
    : email(std::move(email)), subject(std::move(subject)), body(std::move(body)) {}

std::string EmailHelper::EscapeURL(const std::string& url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(url.size() * 3);
  for (unsigned char c : url) {
    if (IsUnreserved(c)) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0x0F];
    }
  }
  return escaped;
}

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
