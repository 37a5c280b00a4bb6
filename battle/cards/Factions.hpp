#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// Bit flags; a card names one faction.
enum class Factions : int32_t {
  NoFaction = 0,
  Red = 1,
  Blue = 2,
  Yellow = 4,
  Green = 8,
  Black = 16,
};

ENGINE_FLAGS_ENUM_NAMES(Factions, {Factions::NoFaction, "NoFaction"}, {Factions::Red, "Red"}, {Factions::Blue, "Blue"},
                        {Factions::Yellow, "Yellow"}, {Factions::Green, "Green"}, {Factions::Black, "Black"});

}  // namespace Vantorel
