/*
 * Finds the text component of a view, writes text to it and switches its object on and off. Read
 * may set the component from the scene's fields; otherwise TextComponent looks on the owner and
 * keeps the result for later calls.
 */
#include "presentation/views/common/TextParts.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/localization/FormatStrings.hpp"

namespace Vantorel::View::Common {

Engine::Text* TextParts::TextComponent(const Engine::Component& owner) {
  if (!textComponent_) textComponent_ = owner.GetComponent<Engine::Text>();
  return textComponent_.Get();
}

Engine::Task<void> TextParts::SetText(const Engine::Component& owner, const std::vector<std::string>& textParams) {
  try {
    std::string text;
    // With the format "{0}/{1}" and the parameters 3 and 10 the text is "3/10"; without the custom
    // format it is "3", and an empty list clears the text.
    if (useCustomStringFormat) {
      text = Engine::FormatStrings(textFormat, textParams);
    } else if (!textParams.empty()) {
      text = textParams.front();
    }
    Engine::Text* component = TextComponent(owner);
    if (!component) throw std::logic_error("The text view '" + owner.name() + "' has no text component");
    component->SetText(std::move(text));
  } catch (...) {
    // Failures, a missing component included, end up in the returned task, so a caller that
    // ignores the task does not see them. SetActive throws directly instead.
    return Engine::Tasks::FromException(std::current_exception());
  }
  return Engine::Tasks::CompletedTask();
}

void TextParts::SetActive(const Engine::Component& owner, bool active) {
  Engine::Text* component = TextComponent(owner);
  if (!component) throw std::logic_error("The text view '" + owner.name() + "' has no text component");
  // This is the object that holds the text, which differs from the owner's when the scene points
  // to a component elsewhere.
  component->gameObject().SetActive(active);
}

void TextParts::Read(const Engine::FieldReader& fields) {
  fields.Read("textComponent", textComponent_);
  fields.Read("useCustomStringFormat", useCustomStringFormat);
  fields.Read("textFormat", textFormat);
}

}  // namespace Vantorel::View::Common
