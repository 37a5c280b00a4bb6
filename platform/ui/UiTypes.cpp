/*
 * Fills a type registry with the UI components and with the operations that wired events can call
 * on them. Types come first, under the names content uses for them, and then operations, each
 * pairing a name with a member function. The names are a contract with stored scenes: a C++ method
 * can be renamed freely, but changing its string breaks the events wired to it.
 */
#include "platform/ui/UiTypes.hpp"

#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/ScrollSnap.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextSpriteAsset.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIContainer.hpp"
#include "platform/ui/navigation/UIPopup.hpp"
#include "platform/ui/navigation/UIProgressor.hpp"
#include "platform/ui/navigation/UIView.hpp"

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, RectTransform);
  ENGINE_REGISTER_TYPE(registry, Canvas);
  ENGINE_REGISTER_TYPE(registry, CanvasScaler);
  ENGINE_REGISTER_TYPE(registry, CanvasGroup);
  ENGINE_REGISTER_TYPE(registry, Image);
  ENGINE_REGISTER_TYPE(registry, Text);
  ENGINE_REGISTER_TYPE(registry, TextSpriteAsset);
  ENGINE_REGISTER_TYPE(registry, GraphicRaycaster);
  ENGINE_REGISTER_TYPE(registry, Button);
  ENGINE_REGISTER_TYPE(registry, Toggle);
  ENGINE_REGISTER_TYPE(registry, ToggleGroup);
  ENGINE_REGISTER_TYPE(registry, Slider);
  ENGINE_REGISTER_TYPE(registry, HorizontalLayoutGroup);
  ENGINE_REGISTER_TYPE(registry, VerticalLayoutGroup);
  ENGINE_REGISTER_TYPE(registry, GridLayoutGroup);
  ENGINE_REGISTER_TYPE(registry, ScrollRect);
  ENGINE_REGISTER_TYPE(registry, ScrollSnap);
  ENGINE_REGISTER_TYPE(registry, UIContainer);
  // These three live in the nested UINavigation namespace and get explicit names without it. No
  // operation below is registered for them by type.
  registry.Register<UINavigation::UIPopup>("UIPopup");
  registry.Register<UINavigation::UIView>("UIView");
  registry.Register<UINavigation::UIProgressor>("UIProgressor");
  // What designers wire other events to.
  registry.RegisterOperation("GoToNextPanel", &ScrollSnap::GoToNextPanel);
  registry.RegisterOperation("GoToPreviousPanel", &ScrollSnap::GoToPreviousPanel);
  registry.RegisterOperation("GoToPanel", &ScrollSnap::GoToPanel);
  // The plain and instant variants are separate operations, so a wired event picks the animation
  // by the name it calls.
  registry.RegisterOperation("Show", &UIContainer::Show);
  registry.RegisterOperation("Hide", &UIContainer::Hide);
  registry.RegisterOperation("InstantShow", &UIContainer::InstantShow);
  registry.RegisterOperation("InstantHide", &UIContainer::InstantHide);
  registry.RegisterOperation("SetIsOn", &Toggle::SetIsOn);
  registry.RegisterOperation("SetValue", &Slider::SetValue);
  // The member pointer names Selectable, not the control, so the template argument says which type
  // gets the operation. A new Selectable control needs its own line here.
  registry.RegisterOperation<Button>("SetInteractable", &Selectable::SetInteractable);
  registry.RegisterOperation<Toggle>("SetInteractable", &Selectable::SetInteractable);
  registry.RegisterOperation<Slider>("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace Engine
