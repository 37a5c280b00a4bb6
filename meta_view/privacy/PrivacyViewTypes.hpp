#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::View::GDPR {

// The consent popup's, the first-play slideshow's and the player-id text's components, and the
// slideshow's "FinishFTUE" for its final control.
void RegisterPrivacyViewTypes(Engine::TypeRegistry& registry);

}  // namespace Vantorel::View::GDPR
