#pragma once

#include <cstdint>

namespace BrannicGames::PrivacyPolicy {

// The player's answer to a consent question. The number is what the database stores and what
// analytics receives.
enum class ConsentStatus : int32_t { NotAnswered = 0, Agreed = 1, Refused = 2 };

}  // namespace BrannicGames::PrivacyPolicy
