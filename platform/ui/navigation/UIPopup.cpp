#include "platform/ui/navigation/UIPopup.hpp"

#include "platform/content/FieldReader.hpp"

namespace Engine::UINavigation {

void UIPopup::Deserialize(const FieldReader& fields) { fields.Read("Labels", labels_); }

void UIPopup::Setup() {
  visible_ = false;
  texts_.clear();
  onHiddenCallback = nullptr;
}

void UIPopup::Cleanup() {
  visible_ = false;
  onHiddenCallback = nullptr;
}

void UIPopup::Show() { visible_ = true; }

void UIPopup::Hide() {
  if (!visible_) return;
  visible_ = false;
  // Moved out first: the callback may unload this popup's scene.
  auto callback = std::move(onHiddenCallback);
  onHiddenCallback = nullptr;
  if (callback) callback();
}

void UIPopup::SetTexts(const std::vector<std::string>& texts) {
  texts_ = texts;
  for (size_t index = 0; index < texts.size() && index < labels_.size(); ++index) {
    if (Text* label = labels_[index].Get()) label->SetText(texts[index]);
  }
}

}  // namespace Engine::UINavigation
