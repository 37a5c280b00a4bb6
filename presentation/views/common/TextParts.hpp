#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel::View::Common {

// The text of a text view, with or without a view object: its component (the scene's, else the
// one on the view's own object), the custom format and the show and hide of its object.
class TextParts {
 public:
  bool useCustomStringFormat = false;
  std::string textFormat = "{0}";

  // The scene's component, or the own object's once the scene's is gone or was never set.
  Engine::Text* TextComponent(const Engine::Component& owner);
  void SetTextComponent(Engine::Text* text) { textComponent_ = text; }
  // Completes at once; a custom format that names more parameters than given fails it.
  Engine::Task<void> SetText(const Engine::Component& owner, const std::vector<std::string>& textParams);
  void SetActive(const Engine::Component& owner, bool active);
  void Read(const Engine::FieldReader& fields);

 private:
  Engine::Ref<Engine::Text> textComponent_;
};

}  // namespace Vantorel::View::Common
