/*
 * Reads a reference to a font manager from the scene data and, at Start, has it restyle the
 * component's own object.
 */
#include "app_core/template_leftovers/FontController.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames {

void FontController::Deserialize(const Engine::FieldReader& fields) {
  std::shared_ptr<FontManager> manager;
  fields.Read("fontManager", manager);
  fontManager_ = std::move(manager);
}

void FontController::Start() {
  // Without a manager the text keeps the look it has.
  if (fontManager_) fontManager_->SetFont(gameObject());
}

}  // namespace BrannicGames
