#pragma once

#include <cstdint>

#include "platform/async/Task.hpp"
#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// The player's stored consent answer, as the meta screens read it.
enum class ConsentAnswer : int32_t { NotAnswered = 0, Agreed = 1, Refused = 2 };

ENGINE_ENUM_NAMES(ConsentAnswer, {ConsentAnswer::NotAnswered, "NotAnswered"}, {ConsentAnswer::Agreed, "Agreed"},
                  {ConsentAnswer::Refused, "Refused"});

// What the start-up view and the settings popup need of the privacy provider: the stored answer,
// the request that opens the consent popup, and the two legal pages. The privacy provider is
// registered under this type in GameServices (an adapter over it until it answers it itself).
class IConsentAccess {
 public:
  virtual ~IConsentAccess() = default;
  virtual Engine::Task<ConsentAnswer> GetConsent() = 0;
  // Opens the consent popup; runs on by itself.
  virtual void RequestConsent() = 0;
  virtual void ShowTermsOfService() = 0;
  virtual void ShowPrivacyPolicy() = 0;
};

}  // namespace Vantorel
