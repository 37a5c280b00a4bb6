/*
 * Derives the support address and subject from the product name and caches both in function-local
 * statics, so later changes to the name or settings have no effect.
 */
#include "services/bug_reports/Constants.hpp"

#include <cctype>

#include "platform/loop/Application.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "services/settings/LocalServiceSettings.hpp"

namespace BrannicGames::BugReports {
namespace {

std::string Setting(const char* variable, const char* fileMember, const char* fallback) {
  auto value = Settings::LocalServiceSettings::Read(Engine::SystemEnvironment::Instance(), variable, fileMember);
  // A setting that is present but empty counts as missing and gives the fallback.
  return value && !value->empty() ? *value : std::string(fallback);
}

}  // namespace

std::string Constants::BuildSupportEmail(const std::string& productName, const std::string& mailbox,
                                         const std::string& domain) {
  std::string product;
  // The character must be unsigned: isspace and tolower are undefined for negative values, which
  // bytes above 127 could otherwise become.
  for (unsigned char c : productName) {
    if (!std::isspace(c)) product += static_cast<char>(std::tolower(c));
  }
  return mailbox + "+" + product + "@" + domain;
}

std::string Constants::BuildSubject(const std::string& productName) { return "Bug Report - " + productName; }

const std::string& Constants::DefaultUserSupportEmail() {
  static const std::string email =
      BuildSupportEmail(Engine::Application::productName(), Setting(MailboxVariable, MailboxFileMember, DefaultMailbox),
                        Setting(DomainVariable, DomainFileMember, DefaultDomain));
  return email;
}

const std::string& Constants::DefaultUserSupportEmailSubject() {
  static const std::string subject = BuildSubject(Engine::Application::productName());
  return subject;
}

}  // namespace BrannicGames::BugReports
