/*
 * Builds tweens that read and write a transform through lambdas. The start value is read at the
 * first applied step, not at the call, so a move made during a delay is respected. The lambdas
 * outlive the call and hold a plain pointer, so SetTarget is needed to end the tween before a step
 * uses a destroyed object's transform.
 */
#include "platform/tween/TransformTweens.hpp"

#include "platform/core/GameObject.hpp"

namespace Engine::TransformTweens {

Tween ScaleTo(Transform& transform, Vector3 localScale, double duration) {
  Transform* t = &transform;
  return Tween::FromCurrent<Vector3>([t] { return t->localScale(); }, localScale, duration,
                                     [t](const Vector3& v) { t->SetLocalScale(v); })
      .SetTarget(&transform.gameObject());
}

Tween MoveTo(Transform& transform, Vector3 worldPosition, double duration) {
  Transform* t = &transform;
  return Tween::FromCurrent<Vector3>([t] { return t->position(); }, worldPosition, duration,
                                     [t](const Vector3& v) { t->SetPosition(v); })
      .SetTarget(&transform.gameObject());
}

Tween LocalMoveTo(Transform& transform, Vector3 localPosition, double duration) {
  Transform* t = &transform;
  return Tween::FromCurrent<Vector3>([t] { return t->localPosition(); }, localPosition, duration,
                                     [t](const Vector3& v) { t->SetLocalPosition(v); })
      .SetTarget(&transform.gameObject());
}

}  // namespace Engine::TransformTweens
