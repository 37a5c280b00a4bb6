#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.hpp"
#include "platform/input/IPointerRaycaster.hpp"
#include "platform/input/PointerCamera.hpp"
#include "platform/physics/LayerMask.hpp"

namespace Engine {

class EventSystem;
class FieldReader;

// Lets the current event system find world objects with colliders under a pointer while the
// component is enabled: a ray through the screen point, as the pointer camera casts it, on the
// layers of `eventMask`, up to `maxRayDistance`. Every collider along the ray is a hit.
//
//   {"$type": "PhysicsRaycaster", "eventMask": ["BoardUnit", "PlayerInput"], "maxRayDistance": 100}
class PhysicsRaycaster final : public Behaviour, public IPointerRaycaster {
 public:
  PhysicsRaycaster() = default;
  ~PhysicsRaycaster() override;

  uint32_t eventMask() const { return eventMask_; }
  void SetEventMask(uint32_t mask) { eventMask_ = mask; }
  float maxRayDistance() const { return maxRayDistance_; }
  // std::invalid_argument when negative or NaN.
  void SetMaxRayDistance(float distance);
  // Its own camera; without one it uses the event system's pointer camera.
  void SetPointerCamera(std::shared_ptr<const IPointerCamera> camera) { camera_ = std::move(camera); }

  bool IsOverlay() const override { return false; }
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

  // An unknown layer name in eventMask throws std::invalid_argument.
  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const IPointerCamera* PointerCamera() const;

  uint32_t eventMask_ = LayerMask::AllLayers;
  float maxRayDistance_ = 100.0f;
  std::shared_ptr<const IPointerCamera> camera_;
  // The system it joined, so it leaves that one even when another became current since.
  EventSystem* joined_ = nullptr;
};

}  // namespace Engine
