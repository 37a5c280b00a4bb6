/*
 * Shows and hides screen parts and puts texts and sprites on components of the same object. Awake
 * looks those components up once, so SetText and SetImage throw when called before it or when the
 * object has none.
 */
#include "presentation/views/common/ViewElement.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel::View::Common {

void ViewElement::SetVisible(bool visible) {
  if (useContainer_) {
    // The flag can be read from the fields without a container, and this makes that combination
    // fail with the element's name.
    if (!containerComponent_) throw std::logic_error("The view element '" + name() + "' has no container to show or hide");
    if (visible) {
      containerComponent_->Show();
    } else {
      containerComponent_->Hide();
    }
    return;
  }
  gameObject().SetActive(visible);
}

void ViewElement::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("isDebug", isDebug_);
  fields.Read("useContainerForVisibilityControl", useContainer_);
  fields.Read("containerComponent", containerComponent_);
}

void TextViewElement::Awake() { textComponent = GetComponent<Engine::Text>(); }

void TextViewElement::SetText(const std::string& text) {
  // The format only frames the one text; "{0}" is replaced wherever it stands.
  std::string shown = textFormat;
  const std::string placeholder = "{0}";
  // The search goes on behind the inserted text, so a text that itself contains "{0}" is not
  // expanded again and the loop ends. The format "x{0}/{0}" with the text "7" becomes "x7/{0}" and
  // then "x7/7".
  for (size_t at = shown.find(placeholder); at != std::string::npos; at = shown.find(placeholder, at + text.size())) {
    shown.replace(at, placeholder.size(), text);
  }
  if (!textComponent) throw std::logic_error("The text element '" + name() + "' has no text component");
  textComponent->SetText(std::move(shown));
}

void TextViewElement::Deserialize(const Engine::FieldReader& fields) {
  // The base reads the visibility fields, which would otherwise keep their defaults on a text
  // element.
  ViewElement::Deserialize(fields);
  fields.Read("useCustomStringFormat", useCustomStringFormat);
  fields.Read("textFormat", textFormat);
}

void SpriteViewElement::Awake() { imageComponent = GetComponent<Engine::Image>(); }

void SpriteViewElement::SetImage(const Engine::UiSprite& sprite) {
  if (!imageComponent) throw std::logic_error("The sprite element '" + name() + "' has no image component");
  imageComponent->SetSprite(sprite);
}

}  // namespace Vantorel::View::Common
