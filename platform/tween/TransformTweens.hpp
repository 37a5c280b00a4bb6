#pragma once

#include "platform/core/Transform.hpp"
#include "platform/core/Vector.hpp"
#include "platform/tween/Tween.hpp"

// Tweens of a transform, from where it stands when the tween starts moving. The transform's
// object is the tween's target: destroying it stops the tween silently.
//   TransformTweens::ScaleTo(card.transform(), Vector3::one(), 0.2).SetEase(Ease::OutExpo);
namespace Engine::TransformTweens {

Tween ScaleTo(Transform& transform, Vector3 localScale, double duration);
Tween MoveTo(Transform& transform, Vector3 worldPosition, double duration);
Tween LocalMoveTo(Transform& transform, Vector3 localPosition, double duration);

}  // namespace Engine::TransformTweens
