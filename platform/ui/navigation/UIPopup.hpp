#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSprite.hpp"

namespace Engine::UINavigation {

// A popup placed in a popup scene: its labels, images and buttons, shown and hidden by whoever
// opened it. Hiding calls the on-hidden callback once, which usually closes the popup's scene.
// Showing remembers what the event system had selected, so closing can hand it back.
//
//   {"$type": "UIPopup", "Labels": [{"$id": 11}], "Images": [{"$id": 12}], "Buttons": [{"$id": 13}]}
class UIPopup : public Behaviour {
 public:
  void Deserialize(const FieldReader& fields) override;

  ~UIPopup() override;

  // Prepares the popup for an opening: hidden, no texts, no button events, no on-hidden callback.
  void Setup();
  // Drops what the opening set up.
  void Cleanup();
  // Selects again what was selected when the popup was last shown (nothing, when that object
  // is gone); nothing happens when it was never shown.
  void RestoreSelection();
  void Show();
  void Hide();
  bool isVisible() const { return visible_; }

  // The texts in label order; a label beyond the list keeps its text.
  void SetTexts(const std::vector<std::string>& texts);
  const std::vector<std::string>& texts() const { return texts_; }
  // The sprites in image order; an image beyond the list keeps its sprite.
  void SetSprites(const std::vector<UiSprite>& sprites);
  // Event i runs when button i is clicked, after the button's own wired calls; it replaces the
  // event an earlier call gave that button. A button beyond the list gets none.
  void SetButtonEvents(const std::vector<WiredEvent<>>& events);

  std::function<void()> onHiddenCallback;

 private:
  void DropButtonEvents();

  std::vector<Ref<Text>> labels_;
  std::vector<Ref<Image>> images_;
  std::vector<Ref<Button>> buttons_;
  std::vector<std::string> texts_;
  // One per button given an event, in button order.
  std::vector<Subscription> buttonEventSubscriptions_;
  Ref<GameObject> rememberedSelection_;
  bool selectionRemembered_ = false;
  bool visible_ = false;
};

}  // namespace Engine::UINavigation
