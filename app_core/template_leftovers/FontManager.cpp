/*
 * Holds a font and a size read from content and puts them on the text component of the object it
 * is given.
 */
#include "app_core/template_leftovers/FontManager.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Text.hpp"

namespace BrannicGames {

void FontManager::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("fontAsset", fontAsset_);
  fields.Read("fontSize", fontSize_);
}

void FontManager::SetFont(Engine::GameObject& sceneObject) const {
  auto* text = sceneObject.GetComponent<Engine::Text>();
  if (!text) {
    Engine::Log::Error("FontManager: the object '" + sceneObject.name() + "' has no rich-text component");
    return;
  }
  // Without a font asset the text keeps its font but still takes the size.
  if (fontAsset_) text->SetFont(fontAsset_->family());
  text->SetFontSize(fontSize_);
}

}  // namespace BrannicGames
