#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/ui/UiElementState.hpp"

namespace Engine {

class FieldReader;
class RectTransform;

// A UI element that draws something in its rect transform: an image or a text. A graphic
// that is a raycast target takes pointer hits over its rectangle (see GraphicRaycaster).
class Graphic : public Behaviour {
 public:
  const Color& color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Null when the object has no rect transform (then it draws nothing).
  RectTransform* rectTransform() const;

  // Appends its draw commands, with the state the canvas walk gives it.
  virtual void Populate(DrawList& list, const UiElementState& state) const = 0;

 protected:
  Graphic() = default;
  // Reads "color" and "raycastTarget".
  void ReadGraphicFields(const FieldReader& fields);
  // Gives the command what every graphic's command carries (its colour with the groups' alpha
  // multiplied in, the clip, itself as the source) and adds it to the list.
  void AddCommand(DrawList& list, DrawCommand command, const UiElementState& state) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace Engine
