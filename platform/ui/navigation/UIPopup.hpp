#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace Engine::UINavigation {

// A popup placed in a popup scene: its labels, shown and hidden by whoever opened it. Hiding
// calls the on-hidden callback once, which usually closes the popup's scene.
class UIPopup : public Behaviour {
 public:
  void Deserialize(const FieldReader& fields) override;

  // Prepares the popup for an opening: hidden, no texts, no on-hidden callback.
  void Setup();
  // Drops what the opening set up.
  void Cleanup();
  void Show();
  void Hide();
  bool isVisible() const { return visible_; }

  // The texts in label order; a label beyond the list keeps its text.
  void SetTexts(const std::vector<std::string>& texts);
  const std::vector<std::string>& texts() const { return texts_; }

  std::function<void()> onHiddenCallback;

 private:
  std::vector<Ref<Text>> labels_;
  std::vector<std::string> texts_;
  bool visible_ = false;
};

}  // namespace Engine::UINavigation
