/*
 * Takes its button, icon and label from Configure or from scene data, then decides in Start
 * whether to show the blocked look.
 */
#include "app_core/template_leftovers/LowerHudManager.hpp"

#include "platform/content/FieldReader.hpp"

namespace DesignSystem {

void LowerHudManager::Configure(Engine::Button* button, Engine::Image* icon, Engine::UiSprite blockedIcon,
                                Engine::Text* textBlocked) {
  button_ = button;
  icon_ = icon;
  blockedIcon_ = std::move(blockedIcon);
  textBlocked_ = textBlocked;
}

void LowerHudManager::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("button", button_);
  fields.Read("icon", icon_);
  // The sprite is an object with fields of its own, so it gets a nested reader, whose location
  // text is extended with the field's name.
  if (const nlohmann::json* sprite = fields.Find("blockedIcon")) {
    blockedIcon_.Deserialize(Engine::FieldReader(*sprite, fields.Context(), fields.Where() + ", blockedIcon"));
  }
  fields.Read("textBlocked", textBlocked_);
}

void LowerHudManager::Start() {
  // The button is looked at here only: switching it on or off later neither removes the blocked
  // look nor brings it up.
  if (!button_ || button_->interactable()) return;
  if (icon_) icon_->SetSprite(blockedIcon_);
  if (textBlocked_) {
    textBlocked_->SetText(kBlockedText);
    textBlocked_->SetColor(Engine::Color{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
  }
}

}  // namespace DesignSystem
