#pragma once

#include <functional>

#include "platform/async/Task.hpp"

namespace FeedbackSystem {

// Work without arguments that can be awaited.
using FeedbackDelegate = std::function<Engine::Task<void>()>;

}  // namespace FeedbackSystem
