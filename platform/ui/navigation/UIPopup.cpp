/*
 * Runs one opening of a popup at a time. The opener calls Setup first, since it clears the
 * callback and button events, then fills in texts, sprites and events and calls Show. Hide reports
 * through the callback, and RestoreSelection hands the selection back as a separate step.
 */
#include "platform/ui/navigation/UIPopup.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/input/EventSystem.hpp"

namespace Engine::UINavigation {

// The buttons may outlive the popup, and their listeners would stay on them.
UIPopup::~UIPopup() { DropButtonEvents(); }

void UIPopup::Deserialize(const FieldReader& fields) {
  fields.Read("Labels", labels_);
  fields.Read("Images", images_);
  fields.Read("Buttons", buttons_);
}

void UIPopup::Setup() {
  visible_ = false;
  texts_.clear();
  DropButtonEvents();
  onHiddenCallback = nullptr;
}

void UIPopup::Cleanup() {
  visible_ = false;
  DropButtonEvents();
  onHiddenCallback = nullptr;
}

void UIPopup::RestoreSelection() {
  // The flag tells "nothing was selected" from "never shown"; clearing it makes a second call do
  // nothing.
  if (!selectionRemembered_) return;
  selectionRemembered_ = false;
  if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(rememberedSelection_.Get());
  rememberedSelection_.Reset();
}

void UIPopup::Show() {
  // Only the first showing of an opening remembers: a second Show must not take the popup's
  // own selection for the one to hand back.
  if (!visible_ && !selectionRemembered_) {
    EventSystem* events = EventSystem::Current();
    rememberedSelection_ = events ? events->currentSelectedGameObject() : nullptr;
    selectionRemembered_ = true;
  }
  visible_ = true;
}

void UIPopup::Hide() {
  if (!visible_) return;
  visible_ = false;
  // Moved out first: the callback may unload this popup's scene.
  auto callback = std::move(onHiddenCallback);
  onHiddenCallback = nullptr;
  // Last on purpose: no member may be touched after it, as the popup may be gone.
  if (callback) callback();
}

void UIPopup::SetTexts(const std::vector<std::string>& texts) {
  // The whole list is kept, even texts beyond the labels: with three texts and two labels, texts()
  // still returns three.
  texts_ = texts;
  for (size_t index = 0; index < texts.size() && index < labels_.size(); ++index) {
    if (Text* label = labels_[index].Get()) label->SetText(texts[index]);
  }
}

void UIPopup::SetSprites(const std::vector<UiSprite>& sprites) {
  for (size_t index = 0; index < sprites.size() && index < images_.size(); ++index) {
    if (Image* image = images_[index].Get()) image->SetSprite(sprites[index]);
  }
}

void UIPopup::SetButtonEvents(const std::vector<WiredEvent<>>& events) {
  DropButtonEvents();
  for (size_t index = 0; index < events.size() && index < buttons_.size(); ++index) {
    Button* button = buttons_[index].Get();
    if (!button) continue;
    // Slots follow button indices. If button 1 of three is missing, its slot stays empty and
    // button 2 still uses slot 2, as DropButtonEvents expects.
    buttonEventSubscriptions_.resize(index + 1);
    // The listener holds its own copy of the event, so the caller's list need not outlive this
    // call.
    buttonEventSubscriptions_[index] = button->onClick().AddListener([event = events[index]] { event.Invoke(); });
  }
}

void UIPopup::DropButtonEvents() {
  for (size_t index = 0; index < buttonEventSubscriptions_.size() && index < buttons_.size(); ++index) {
    if (Button* button = buttons_[index].Get()) button->onClick().RemoveListener(buttonEventSubscriptions_[index]);
  }
  buttonEventSubscriptions_.clear();
}

}  // namespace Engine::UINavigation
