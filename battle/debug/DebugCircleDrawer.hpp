#pragma once

#include <cstdint>
#include <memory>

#include "battle/debug/BaseDebugDrawer.hpp"
#include "platform/async/CancellationToken.hpp"

namespace Engine {
class Transform;
}

namespace Vantorel::Core::VisualDebug {

// The circle an ability entity shows its hit area with. Its set-up and its hit display do
// nothing here (the entity carries it as a child, so it follows the entity anyway); the values
// stay at their designer defaults.
class DebugCircleDrawer final : public BaseDebugDrawer {
 public:
  float radius = 0.5f;
  bool isSolid = false;
  RgbaColor baseColor{1.0f, 0.0f, 1.0f, 1.0f};
  int32_t durationMilliseconds = 0;
  float borderThickness = 0.05f;

  void Setup(Engine::Transform* transformToFollow, float radius, RgbaColor color, float borderThickness,
             float secondsToKeepAfterDestroy);
  void Show(bool isSolid, RgbaColor color, int32_t durationMilliseconds);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<Engine::CancellationTokenSource> cts;
};

}  // namespace Vantorel::Core::VisualDebug
