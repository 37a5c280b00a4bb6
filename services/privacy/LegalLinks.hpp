#pragma once

namespace BrannicGames::PrivacyPolicy::Providers {

// The privacy-policy and terms-of-service sites; {0} is the installed app's identifier and {1}
// the device's system language by name ("English").
struct LegalLinks {
  static constexpr const char* PrivacyPolicyUrl = "https://www.brannicgames.com/privacy-policy/?app={0}&locale={1}";
  static constexpr const char* TermsOfServiceUrl = "https://www.brannicgames.com/terms-of-service/?app={0}&locale={1}";
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
