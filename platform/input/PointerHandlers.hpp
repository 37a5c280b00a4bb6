#pragma once

namespace Engine {

struct PointerEventData;

// Components implement the events they want; the event system finds them on the object that
// was hit (or the nearest parent that has one) and calls them on the main thread.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent when a gesture is taken away from the object that received its press.
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(PointerEventData& eventData) = 0;
};

}  // namespace Engine
