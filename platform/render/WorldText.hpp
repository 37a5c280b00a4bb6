#pragma once

#include <string>

#include "platform/math/Color.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace Engine {

// A line of text standing in the world at its object (floating numbers over a unit): centred
// on the object's position, `size` world units high, drawn among the world's renderers by its
// sorting layer and order.
//
//   {"$type": "WorldText", "text": "12", "size": 0.4, "color": "#ffffff", "bold": true,
//    "sortingLayer": "Effects"}
class WorldText final : public WorldRenderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void Draw(const Camera& camera, DrawList& list) const override;
  void Deserialize(const FieldReader& fields) override;

 private:
  std::string text_;
  float size_ = 0.4f;
  Color color_ = Color::White();
  bool bold_ = false;
  InternedString font_ = "DejaVuSans";
  // The drawn run, kept while the text, colour, boldness and drawn height stay.
  mutable SharedList<TextRun> run_;
};

}  // namespace Engine
