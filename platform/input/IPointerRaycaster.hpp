#pragma once

#include <vector>

#include "platform/core/Ref.hpp"

namespace Engine {

class Camera;
class GameObject;
struct PointerEventData;

struct RaycastResult {
  Ref<GameObject> gameObject;
  // The camera of a world hit; null for a screen-space canvas.
  Camera* camera = nullptr;
  // Higher is nearer the viewer: a canvas's sorting order, then the element's depth in it.
  int sortingOrder = 0;
  int depth = 0;
  // Along the ray for world hits (smaller is nearer); 0 for canvases.
  float distance = 0;
};

// What the event system asks, per pointer event, for the objects under the pointer. UI
// raycasters (one per canvas) come before world ones; within each, results are sorted
// nearest first by the event system.
class IPointerRaycaster {
 public:
  virtual ~IPointerRaycaster() = default;
  // True for a canvas's raycaster: all UI hits rank above all world hits.
  virtual bool IsOverlay() const = 0;
  // Appends the hits under eventData.position.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;
};

}  // namespace Engine
