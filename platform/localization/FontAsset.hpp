#pragma once

#include <memory>
#include <string>

#include "platform/content/Asset.hpp"
#include "platform/localization/FontMaterial.hpp"

namespace Engine {

// A font for rich text: the face the back-end draws (a family name its font loader knows, such
// as "DejaVuSans") and the material it is drawn with unless a label picks another.
//   {"$type": "FontAsset", "address": "Fonts/DejaVuSans SDF", "name": "DejaVuSans SDF",
//    "family": "DejaVuSans", "material": {"$ref": "Fonts/DejaVuSans SDF Material"}}
class FontAsset final : public Asset {
 public:
  const std::string& family() const { return family_; }
  const std::shared_ptr<FontMaterial>& material() const { return material_; }
  void SetFamily(std::string family) { family_ = std::move(family); }
  void SetMaterial(std::shared_ptr<FontMaterial> material) { material_ = std::move(material); }

  // Throws ContentException without a family.
  void Deserialize(const FieldReader& fields) override;

 private:
  std::string family_;
  std::shared_ptr<FontMaterial> material_;
};

}  // namespace Engine
