#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/input/IPointerRaycaster.hpp"

namespace Engine {

class EventSystem;

class Canvas;

// Lets pointers hit the graphics of the canvas on its object: each enabled raycast-target
// graphic under the point whose groups block raycasts is a hit, with the canvas's sorting order
// and its drawing order as depth (later drawn, nearer). A graphic under a scroll view counts
// only inside the viewport. Nested canvases that draw themselves need a raycaster of their own.
//
// While enabled on an active object it is listed in Active(), in the order raycasters were
// enabled; the event system asks each of them.
//
//   {"$type": "GraphicRaycaster"}
class GraphicRaycaster final : public Behaviour, public IPointerRaycaster {
 public:
  GraphicRaycaster() = default;
  ~GraphicRaycaster() override;

  static const std::vector<GraphicRaycaster*>& Active();

  bool IsOverlay() const override { return true; }
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();
  bool registered_ = false;
  // The event system it joined when enabled, so pointer events reach the canvas.
  EventSystem* joined_ = nullptr;
};

}  // namespace Engine
