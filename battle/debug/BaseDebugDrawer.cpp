/*
 * Ties a debug outline to the life of the object it follows. The set-up puts a lifecycle listener
 * on the object of the constraint's first source, and that listener's events then switch canDraw
 * or start the delayed destruction. A derived class must call the set-up once the constraint has a
 * source, as it otherwise returns with nothing subscribed.
 */
#include "battle/debug/BaseDebugDrawer.hpp"

#include "battle/debug/RgbaColorField.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::Core::VisualDebug {

void BaseDebugDrawer::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("color", color);
  fields.Read("positionConstraint", positionConstraint);
  fields.Read("canDraw", canDraw);
  fields.Read("secondsToKeepAfterDestroy", secondsToKeepAfterDestroy);
}

void BaseDebugDrawer::Awake() {
  if (!positionConstraint) positionConstraint = GetComponent<PositionConstraint>();
}

void BaseDebugDrawer::SetupLifecycleListener() {
  // Dropping the old subscriptions first lets the set-up run again without staying attached to an
  // earlier object.
  Unsubscribe();
  PositionConstraint* constraint = positionConstraint.Get();
  if (!constraint || constraint->sourceCount() == 0) return;
  Engine::Transform* followed = constraint->GetSource(0).sourceTransform.Get();
  if (!followed) return;
  SceneObjectLifecycleListener* listener = followed->gameObject().AddComponent<SceneObjectLifecycleListener>();
  if (!listener) return;
  lifecycleListener = listener;
  listener->DestroyedEvent.Add(this, &BaseDebugDrawer::StartDestruction);
  // A lambda cannot be compared for removal, so each is filed under this owner and a number;
  // Unsubscribe must use the same 1 and 2.
  listener->EnabledEvent.Add(Engine::HandlerKey::FromOwner(this, 1), [this] { canDraw = true; });
  listener->DisabledEvent.Add(Engine::HandlerKey::FromOwner(this, 2), [this] { canDraw = false; });
}

void BaseDebugDrawer::StartDestruction() {
  if (PositionConstraint* constraint = positionConstraint.Get()) {
    constraint->SetEnabled(false);
    Unsubscribe();
    Engine::Object::Destroy(&gameObject(), secondsToKeepAfterDestroy);
  }
}

void BaseDebugDrawer::Unsubscribe() {
  // The listener sits on the followed object and may be gone already; then only the reference is
  // cleared.
  if (SceneObjectLifecycleListener* listener = lifecycleListener.Get()) {
    listener->DestroyedEvent.Remove(this, &BaseDebugDrawer::StartDestruction);
    listener->EnabledEvent.Remove(Engine::HandlerKey::FromOwner(this, 1));
    listener->DisabledEvent.Remove(Engine::HandlerKey::FromOwner(this, 2));
  }
  lifecycleListener.Reset();
}

void BaseDebugDrawer::OnDestroy() { Unsubscribe(); }

}  // namespace Vantorel::Core::VisualDebug
