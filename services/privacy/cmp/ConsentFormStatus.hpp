#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BrannicGames::CMP {

// The outcome of the consent-form flow, stored by name in the device preferences.
enum class ConsentFormStatus : int32_t {
  UNANSWERED = 0,    // no answer yet (also when nothing is stored)
  ERROR = 10,        // the SDK reported an error, or did not answer in time, and no answer is held
  UNAVAILABLE = 20,  // no consent form is available for this user
  HAS_CONSENT = 30,  // answered; the SDK allows requesting ads
  NO_CONSENT = 40,   // answered; the SDK does not allow requesting ads
};

std::string ConsentFormStatusName(ConsentFormStatus status);
// The status of exactly that name; none for any other text.
std::optional<ConsentFormStatus> ParseConsentFormStatus(std::string_view name);

}  // namespace BrannicGames::CMP
