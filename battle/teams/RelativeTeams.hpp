#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units::Teams {

// A side named relative to the one acting, as targeting settings name it.
enum class RelativeTeams : int32_t {
  OtherTeam = 0,
  SameTeam = 1,
};

ENGINE_ENUM_NAMES(RelativeTeams, {RelativeTeams::OtherTeam, "OtherTeam"}, {RelativeTeams::SameTeam, "SameTeam"});

}  // namespace Vantorel::Core::Units::Teams
