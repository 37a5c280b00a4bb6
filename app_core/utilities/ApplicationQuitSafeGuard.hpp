#pragma once

#include "platform/core/Behaviour.hpp"

namespace Vantorel {

// A marker component with no behaviour of its own.
class ApplicationQuitSafeGuard : public Engine::Behaviour {};

}  // namespace Vantorel
