#pragma once

#include "platform/text/EnumNames.hpp"

namespace BrannicGames::Analytics {

// Whether the device reports any network; app events send it by name.
enum class InternetStatus { Online = 0, Offline = 1 };

ENGINE_ENUM_NAMES(InternetStatus, {InternetStatus::Online, "Online"}, {InternetStatus::Offline, "Offline"});

}  // namespace BrannicGames::Analytics
