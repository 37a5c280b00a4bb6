/*
 * Card rarities with their text names; the values step by 100, so they cannot serve as array
 * indexes.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

enum class Rarities : int32_t {
  Common = 0,
  Rare = 100,
  Epic = 200,
  Legendary = 300,
};

ENGINE_ENUM_NAMES(Rarities, {Rarities::Common, "Common"}, {Rarities::Rare, "Rare"}, {Rarities::Epic, "Epic"},
                  {Rarities::Legendary, "Legendary"});

}  // namespace Vantorel
