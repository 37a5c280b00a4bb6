#pragma once

#include <string>

#include "platform/os/UrlOpener.hpp"

namespace Vantorel {

// Opens the e-mail client with a new message through a "mailto:" link.
class EmailHelper {
 public:
  EmailHelper(std::string email, std::string subject, std::string body);

  // Opens "mailto:" + address + "?subject=" + subject + "&body=" + body, every part escaped, so
  // no character of the product name or the report can end a part or add one.
  bool Send(Engine::UrlOpener& opener = Engine::UrlOpener::System()) const;
  std::string Link() const;

  // Form encoding in UTF-8 with every blank written as "%20" (a plus sign of the text as
  // "%2B"): only letters, digits and "-", ".", "_", "~" stay as they are.
  static std::string EscapeURL(const std::string& url);
  // The address with its local part and its domain escaped; the one "@" between them stays.
  static std::string EscapeAddress(const std::string& address);

  std::string email;
  std::string subject;
  std::string body;
};

}  // namespace Vantorel
