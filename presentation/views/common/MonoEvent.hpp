#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel::View::Common {

// When a view's automatic set-up runs.
enum class MonoEvent : int32_t {
  WhenCreated = 100,
  BeforeFirstFrame = 200,
};
ENGINE_ENUM_NAMES(MonoEvent, {MonoEvent::WhenCreated, "WhenCreated"}, {MonoEvent::BeforeFirstFrame, "BeforeFirstFrame"});

}  // namespace Vantorel::View::Common
