/*
 * Names the four permission answers and fixes their numbers.
 */
#pragma once

#include <cstdint>

namespace Notifications {

enum class NotificationAuthorizationStatus : int32_t { NotRequested = 0, Allowed = 1, Denied = 2, DeniedDontAskAgain = 3 };

}  // namespace Notifications
