#pragma once

#include <memory>

#include "platform/content/Asset.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/localization/FontAsset.hpp"

namespace BrannicGames {

// A font and size that labels take on (kept from the project template).
//   {"$type": "FontManager", "fontAsset": {"$ref": "Fonts/DejaVuSans SDF"}, "fontSize": 36}
class FontManager final : public Engine::Asset {
 public:
  const std::shared_ptr<Engine::FontAsset>& fontAsset() const { return fontAsset_; }
  float fontSize() const { return fontSize_; }
  void Configure(std::shared_ptr<Engine::FontAsset> font, float size) {
    fontAsset_ = std::move(font);
    fontSize_ = size;
  }

  // Gives the object's text that font and size; an object without a text is logged as an error.
  void SetFont(Engine::GameObject& sceneObject) const;

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::shared_ptr<Engine::FontAsset> fontAsset_;
  float fontSize_ = 36.0f;
};

}  // namespace BrannicGames
