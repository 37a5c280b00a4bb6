#pragma once

namespace Vantorel::View::GDPR {

// The two legal links, opened in the device's browser; shared by the consent popup and the
// settings popup. Each call fetches the consent service, so a changed language shows at once.
class TermsOfServiceAndPrivacyPolicy {
 public:
  TermsOfServiceAndPrivacyPolicy() = delete;

  static void ShowTermsOfService();
  static void ShowPrivacyPolicy();
};

}  // namespace Vantorel::View::GDPR
