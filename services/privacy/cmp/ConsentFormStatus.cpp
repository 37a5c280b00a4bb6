/*
 * Turns statuses into their stored names and back through one shared table, so both directions
 * agree.
 */
#include "services/privacy/cmp/ConsentFormStatus.hpp"

#include <array>
#include <utility>

namespace BrannicGames::CMP {
namespace {

// A new enumerator needs a row here, and the array size raised with it.
constexpr std::array<std::pair<ConsentFormStatus, std::string_view>, 5> kNames{{
    {ConsentFormStatus::UNANSWERED, "UNANSWERED"},
    {ConsentFormStatus::ERROR, "ERROR"},
    {ConsentFormStatus::UNAVAILABLE, "UNAVAILABLE"},
    {ConsentFormStatus::HAS_CONSENT, "HAS_CONSENT"},
    {ConsentFormStatus::NO_CONSENT, "NO_CONSENT"},
}};

}  // namespace

std::string ConsentFormStatusName(ConsentFormStatus status) {
  for (const auto& [value, name] : kNames) {
    if (value == status) return std::string(name);
  }
  // A value without a row becomes its number: 50 gives "50", which ParseConsentFormStatus answers
  // with none.
  return std::to_string(static_cast<int32_t>(status));
}

std::optional<ConsentFormStatus> ParseConsentFormStatus(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace BrannicGames::CMP
