#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/tween/AnimationCurve.hpp"

namespace BrannicGames {

// Bends the characters of its object's text along a curve when the scene begins (kept from the
// project template): each visible character goes up by the curve at its place across the
// text's width (times CurveScale, in the text's canvas units) and turns with the curve's slope.
// A later change of the text lays it out straight again.
//   {"$type": "WarpTextTool", "CurveScale": 30}
class WarpTextTool : public Engine::Behaviour {
 public:
  static Engine::AnimationCurve DefaultCurve();

  Engine::AnimationCurve VertexCurve = DefaultCurve();
  float CurveScale = 1.0f;

  // Lays the text out and bends it; nothing without a text on the object.
  void WarpText();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override { WarpText(); }
};

}  // namespace BrannicGames
