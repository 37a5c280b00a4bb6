#pragma once

#include <memory>

#include "app_core/template_leftovers/FontManager.hpp"
#include "platform/core/Behaviour.hpp"

namespace BrannicGames {

// Applies a font manager's font to its own object when the scene begins.
//   {"$type": "FontController", "fontManager": {"$ref": "Fonts/DefaultFontManager"}}
class FontController : public Engine::Behaviour {
 public:
  void SetFontManager(std::shared_ptr<const FontManager> manager) { fontManager_ = std::move(manager); }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;

 private:
  std::shared_ptr<const FontManager> fontManager_;
};

}  // namespace BrannicGames
