#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {

// Why a unit left the registry.
enum class BoardUnitDeregistrationOrigin : int32_t {
  Death = 100,
  Destroy = 200,
};

ENGINE_ENUM_NAMES(BoardUnitDeregistrationOrigin, {BoardUnitDeregistrationOrigin::Death, "Death"},
                  {BoardUnitDeregistrationOrigin::Destroy, "Destroy"});

}  // namespace Vantorel::Core::Units
