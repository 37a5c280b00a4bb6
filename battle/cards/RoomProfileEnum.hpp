#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// Which room profile a stage uses to pick its enemies from its deck; the name is part of the
// profile's content address.
enum class RoomProfileEnum : int32_t {
  Profile01 = 0,
  Profile02 = 1,
  Profile03 = 2,
  Profile04 = 3,
  Profile05 = 4,
  Profile06 = 5,
  Profile07 = 6,
};
ENGINE_ENUM_NAMES(RoomProfileEnum, {RoomProfileEnum::Profile01, "Profile01"}, {RoomProfileEnum::Profile02, "Profile02"},
                  {RoomProfileEnum::Profile03, "Profile03"}, {RoomProfileEnum::Profile04, "Profile04"},
                  {RoomProfileEnum::Profile05, "Profile05"}, {RoomProfileEnum::Profile06, "Profile06"},
                  {RoomProfileEnum::Profile07, "Profile07"});

}  // namespace Vantorel
