#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the tween content types: the "AnimationClip" asset and the "AnimationClipPlayer"
// component with its "Play" and "Stop" operations.
void RegisterTweenTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
