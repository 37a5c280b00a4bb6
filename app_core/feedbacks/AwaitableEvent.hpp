#pragma once

#include "platform/core/WiredEvent.hpp"

namespace FeedbackSystem {

// A designer-bound event without arguments; it adds nothing to the engine's own.
using AwaitableEvent = Engine::WiredEvent<>;

}  // namespace FeedbackSystem
