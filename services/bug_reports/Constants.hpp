#pragma once

#include <string>

namespace BrannicGames::BugReports {

// The texts of the game's e-mail report. The address and the subject are made once, at first
// use, from the product name of that moment.
class Constants {
 public:
  Constants() = delete;

  // The support mailbox and domain are account settings: VANTOREL_SUPPORT_MAILBOX and
  // VANTOREL_SUPPORT_DOMAIN, or "SupportMailbox" and "SupportDomain" in the local settings file.
  static constexpr const char* MailboxVariable = "VANTOREL_SUPPORT_MAILBOX";
  static constexpr const char* MailboxFileMember = "SupportMailbox";
  static constexpr const char* DomainVariable = "VANTOREL_SUPPORT_DOMAIN";
  static constexpr const char* DomainFileMember = "SupportDomain";
  static constexpr const char* DefaultMailbox = "support";
  static constexpr const char* DefaultDomain = "brannicgames.com";

  static const std::string& DefaultUserSupportEmail();
  static const std::string& DefaultUserSupportEmailSubject();
  static constexpr const char* DefaultUserSupportEmailPrefix =
      "Please enter your message here\n \n ___ \nDear user, down below you'll find logs from your game install. Those "
      "texts help us better understand the issue you are reporting. Please do not modify or delete any part of it. "
      "Thanks for your cooperation! \n";

  // mailbox + "+" + the product name in lower case without blanks + "@" + domain.
  static std::string BuildSupportEmail(const std::string& productName, const std::string& mailbox,
                                       const std::string& domain);
  // "Bug Report - " + the product name, unchanged.
  static std::string BuildSubject(const std::string& productName);
};

}  // namespace BrannicGames::BugReports
