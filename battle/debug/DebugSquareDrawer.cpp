/*
 * Draws a square around a followed position and manages its colour over time. Setup fixes size and
 * colour and hands the following to the position constraint, while Show changes the colour and
 * starts a timed wait in ShowFor that restores baseColor. One cancellation source belongs to the
 * newest wait, so Show and OnDestroy can both stop it.
 */
#include "battle/debug/DebugSquareDrawer.hpp"

#include "battle/debug/RgbaColorField.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::Core::VisualDebug {

void DebugSquareDrawer::Setup(Engine::Transform* transformToFollow, float sideLength, RgbaColor color,
                              float secondsToKeepAfterDestroy) {
  this->color = color;
  drawingColor_ = color;
  this->secondsToKeepAfterDestroy = secondsToKeepAfterDestroy;
  halfSideLength = sideLength * 0.5f;
  // Without a constraint the size and colour still apply, but nothing is followed. Source 0 is
  // added on the first call and replaced on later ones.
  if (PositionConstraint* constraint = positionConstraint.Get()) {
    constraint->SetSource(0, PositionConstraint::ConstraintSource{Engine::Ref<Engine::Transform>(transformToFollow), 1.0f});
  }
  SetupLifecycleListener();
}

void DebugSquareDrawer::Show(RgbaColor color, int32_t durationMilliseconds) {
  this->color = color;
  drawingColor_ = color;
  this->durationMilliseconds = durationMilliseconds;
  // Must come before the new wait: after Show(red, 500) and, 300 ms later, Show(blue, 500), the
  // first wait would otherwise end blue after only 200 ms.
  if (cts) cts->Cancel();
  cts = std::make_unique<Engine::CancellationTokenSource>();
  ShowFor(Engine::Ref<DebugSquareDrawer>(this), durationMilliseconds, cts->Token()).Forget();
}

Engine::Task<void> DebugSquareDrawer::ShowFor(Engine::OwnerRef<DebugSquareDrawer> self, int32_t milliseconds,
                                              Engine::CancellationToken token) {
  try {
    co_await Engine::Async::Delay(milliseconds, token);
  } catch (const Engine::OperationCanceledException&) {
    co_return;  // a newer Show took over
  }
  // baseColor is read when the wait ends, so a change made to it meanwhile counts.
  self->drawingColor_ = self->baseColor;
}

std::array<Engine::Vector3, 5> DebugSquareDrawer::Outline() const {
  // With the drawer at (2, 1) and a half side of 1.5, the top left corner is (0.5, 2.5) and the
  // bottom right (3.5, -0.5).
  const Engine::Vector3 p = transform().position();
  const float h = halfSideLength;
  return {Engine::Vector3{p.x - h, p.y + h, 0.0f}, Engine::Vector3{p.x + h, p.y + h, 0.0f},
          Engine::Vector3{p.x + h, p.y - h, 0.0f}, Engine::Vector3{p.x - h, p.y - h, 0.0f},
          Engine::Vector3{p.x - h, p.y + h, 0.0f}};
}

void DebugSquareDrawer::Deserialize(const Engine::FieldReader& fields) {
  BaseDebugDrawer::Deserialize(fields);
  fields.Read("halfSideLength", halfSideLength);
  fields.Read("baseColor", baseColor);
  fields.Read("durationMilliseconds", durationMilliseconds);
}

void DebugSquareDrawer::OnDestroy() {
  // Null until the first Show. Cancelling makes a pending wait leave through its catch without
  // touching the colour.
  if (cts) cts->Cancel();
  BaseDebugDrawer::OnDestroy();
}

}  // namespace Vantorel::Core::VisualDebug
