#include "platform/ui/UiTypes.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, RectTransform);
  ENGINE_REGISTER_TYPE(registry, Canvas);
  ENGINE_REGISTER_TYPE(registry, CanvasScaler);
  ENGINE_REGISTER_TYPE(registry, CanvasGroup);
  ENGINE_REGISTER_TYPE(registry, Image);
  ENGINE_REGISTER_TYPE(registry, Text);
}

}  // namespace Engine
