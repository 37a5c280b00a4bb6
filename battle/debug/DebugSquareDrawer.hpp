#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/debug/BaseDebugDrawer.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {
class Transform;
}

namespace Vantorel::Core::VisualDebug {

// A square outline that follows a transform and shows a colour for a while.
class DebugSquareDrawer final : public BaseDebugDrawer {
 public:
  float halfSideLength = 0.5f;
  RgbaColor baseColor{1.0f, 0.0f, 1.0f, 1.0f};
  int32_t durationMilliseconds = 0;

  // Follows the transform (source 0 of the constraint, weight 1) and outlives it by the seconds.
  void Setup(Engine::Transform* transformToFollow, float sideLength, RgbaColor color, float secondsToKeepAfterDestroy);
  // Shows the colour; after the milliseconds of game time drawing goes back to baseColor. A
  // new call replaces a wait still running.
  void Show(RgbaColor color, int32_t durationMilliseconds);

  // The colour the next drawing uses.
  RgbaColor DrawingColor() const { return drawingColor_; }
  // The outline drawn around the drawer's position at z 0, closed: top left, top right, bottom
  // right, bottom left and top left again.
  std::array<Engine::Vector3, 5> Outline() const;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> ShowFor(Engine::OwnerRef<DebugSquareDrawer> self, int32_t milliseconds,
                                    Engine::CancellationToken token);

  std::unique_ptr<Engine::CancellationTokenSource> cts;
  RgbaColor drawingColor_{1.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Vantorel::Core::VisualDebug
