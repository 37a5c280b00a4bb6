#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Common {

// The base of popups that close themselves, by their close buttons or the back key. Derived
// popups call Setup when they are created and extend Close (base first).
//   {"$type": "BasePopupView", "closeButton": {"$id": 3}, "alternativeCloseButton": {"$id": 4}}
class BasePopupView : public Engine::Behaviour {
 public:
  // When the game plays by itself, how long a popup stays before it closes itself.
  static constexpr int AutoPlayPopupMilliseconds = 2000;

  Engine::Event<> OnPopupClose;

  // Registers Close as the back key's action and on the close buttons.
  virtual void Setup();
  // Takes the back-key action off, tells the listeners and destroys the popup's object. A popup
  // closes once: a second tap in the same frame, before the object is gone, does nothing.
  virtual void Close();

  void SetCloseButtons(Engine::Button* closeButton, Engine::Button* alternativeCloseButton = nullptr) {
    closeButton_ = closeButton;
    alternativeCloseButton_ = alternativeCloseButton;
  }
  bool IsClosing() const { return closing_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> alternativeCloseButton_;
  bool closing_ = false;
};

}  // namespace Vantorel::View::Common
