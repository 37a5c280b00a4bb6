#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Rect.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/ui/UiElementState.hpp"

namespace Engine {

class FieldReader;
class Graphic;

// A screen-space overlay that draws the UI elements below it, over the world. A canvas on an
// object without a rect transform above it is a root canvas: it covers the screen, and its
// CanvasScaler (if any) sets how many pixels a canvas unit is. A canvas below another one is
// drawn by it, in its place in the hierarchy, unless it overrides the sorting: then it draws
// itself with its own sorting order (a popup over the rest). Higher sorting orders draw later,
// on top. Elements are drawn depth first, each object's graphics before its children's.
//
// A root canvas in FollowWorldObject mode is a box of its rect transform's size (canvas units)
// whose pivot sits where the main camera sees its object's world position plus worldOffset, so
// it stays over a moving world object (a unit's bars). It is still drawn with the other
// canvases, over the world; without a main camera it draws nothing.
//
//   {"$type": "Canvas", "sortingOrder": 10, "overrideSorting": false}
//   {"$type": "Canvas", "renderMode": "FollowWorldObject", "worldOffset": [0, 1.2, 0]}
class Canvas final : public Behaviour, public IOverlayDrawer {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, FollowWorldObject = 1 };

  Canvas() = default;
  ~Canvas() override;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  const Vector3& worldOffset() const { return worldOffset_; }
  void SetWorldOffset(Vector3 offset) { worldOffset_ = offset; }

  bool isRootCanvas() const;
  // The root canvas above (itself for a root canvas).
  const Canvas& rootCanvas() const;
  // Whether it draws itself (a root canvas, or a nested one that overrides the sorting) rather
  // than being drawn by the canvas above it.
  bool drawsItself() const { return isRootCanvas() || overrideSorting_; }
  // The canvas that draws this one: itself when it draws itself, else the one above's.
  const Canvas& drawingCanvas() const;

  // Screen pixels per canvas unit (the root canvas's scaler, 1 without one).
  float scaleFactor() const;
  // The screen pixels it covers.
  Rect pixelRect() const;
  // A root canvas's size in canvas units.
  Vector2 canvasSize() const;

  // IOverlayDrawer: the sorting order it is drawn with (a nested canvas that does not override
  // the sorting is drawn with the root's).
  int SortingOrder() const override;
  // Appends the commands of its elements; nothing when another canvas draws it.
  void Draw(DrawList& list) const override;

  // Calls `visit` for each enabled graphic it draws, in drawing order, with what the groups and
  // scroll views above make of it. Objects that are inactive, and nested canvases that draw
  // themselves, are skipped with everything below them.
  void ForEachGraphic(const std::function<void(const Graphic&, const UiElementState&)>& visit) const;

  void Deserialize(const FieldReader& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();
  // Whether this is a root canvas that follows its object through the main camera.
  bool followsWorldObject() const { return renderMode_ == RenderMode::FollowWorldObject && isRootCanvas(); }
  Rect FollowedPixelRect() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Vector3 worldOffset_{0, 0, 0};
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  bool registered_ = false;
};

}  // namespace Engine
