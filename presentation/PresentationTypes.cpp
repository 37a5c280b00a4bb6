/*
 * Fills a type registry with the presentation layer's content types, pairing each C++ class with
 * the name it is known by. The calls run from screen flow through localisation to view components,
 * and the navigation nodes are left to a registration function of their own. CanvasCreator is the
 * one type here that also exposes methods by name.
 */
#include "presentation/PresentationTypes.hpp"

#include "presentation/screen_flow/AddressableSceneLoader.hpp"
#include "presentation/screen_flow/BackKeyTrigger.hpp"
#include "presentation/screen_flow/NavigationNodeTypes.hpp"
#include "presentation/screen_flow/OpenPopup.hpp"
#include "presentation/screen_flow/OpenPopupButton.hpp"
#include "presentation/screen_flow/SceneStackManagerConfig.hpp"
#include "presentation/screen_flow/StackableScreenConfig.hpp"
#include "presentation/screen_flow/UIPopupInfo.hpp"
#include "presentation/views/common/AwaitableButton.hpp"
#include "presentation/views/common/SliderLateFill.hpp"
#include "presentation/views/common/SpriteView.hpp"
#include "presentation/views/common/TextView.hpp"
#include "presentation/views/common/ViewElement.hpp"
#include "presentation/views/helpers/BasePopupView.hpp"
#include "presentation/views/helpers/Billboard.hpp"
#include "presentation/views/helpers/PathPositionController.hpp"
#include "presentation/views/helpers/CanvasCreator.hpp"
#include "presentation/views/helpers/CanvasHelper.hpp"
#include "presentation/views/helpers/CanvasScalerResolutionMatchUpdater.hpp"
#include "presentation/views/helpers/GameplayCameraOrthoSizeUpdater.hpp"
#include "presentation/views/helpers/ImageSpriteSwitcher.hpp"
#include "presentation/views/localization/FontMaterialPresetMetadata.hpp"
#include "presentation/views/localization/LocalizeText.hpp"
#include "presentation/views/localization/TextLocalize.hpp"

namespace Vantorel {

// A new component needs a line here, and its header included above, before this registry can find
// it by name.
void RegisterPresentationTypes(Engine::TypeRegistry& registry) {
  // The names are plain strings, separate from the C++ identifiers: renaming a class leaves its
  // registered name unchanged, while editing a string changes what the type is found under.
  registry.Register<BrannicGames::ScreenFlow::StackableScreenConfig>("StackableScreenConfig");
  registry.Register<BrannicGames::ScreenFlow::SceneStackManagerConfig>("SceneStackManagerConfig");
  registry.Register<BrannicGames::ScreenFlow::BackKeyService::BackKeyTrigger>("BackKeyTrigger");
  registry.Register<Vantorel::UIPopupInfo>("UIPopupInfo");
  registry.Register<Vantorel::OpenPopup>("OpenPopup");
  registry.Register<Vantorel::OpenPopupButton>("OpenPopupButton");
  registry.Register<Vantorel::AddressableSceneLoader>("AddressableSceneLoader");
  // The registry is not passed here, so this step does not depend on which one the caller gave.
  Vantorel::RegisterNavigationNodeTypes();

  registry.Register<BrannicGames::Localization::FontMaterialPresetMetadata>("FontMaterialPresetMetadata");
  registry.Register<BrannicGames::Localization::LocalizeText>("LocalizeText");
  // Registered without its Migration namespace, like the other names, so two classes with the same
  // short name would need different strings.
  registry.Register<BrannicGames::Localization::Migration::TextLocalize>("TextLocalize");

  using namespace Vantorel::View::Common;
  // The unqualified names from here on resolve through the directive above or in the enclosing
  // Vantorel namespace.
  registry.Register<BasicTextView>("BasicTextView");
  registry.Register<BasicSpriteView>("BasicSpriteView");
  registry.Register<ViewElement>("ViewElement");
  registry.Register<AwaitableButton>("AwaitableButton");
  registry.Register<SliderLateFill>("SliderLateFill");
  registry.Register<BasePopupView>("BasePopupView");
  registry.Register<Billboard>("Billboard");
  registry.Register<PathPositionController>("PathPositionController");
  registry.Register<ImageSpriteSwitcher>("ImageSpriteSwitcher");
  // Each operation ties a string to a member function; renaming the function leaves the string,
  // and whatever refers to it, as it was.
  registry.Register<CanvasCreator>("CanvasCreator")
      .Operation("CreateCanvasWithCustomSettings", &CanvasCreator::CreateCanvasWithCustomSettings)
      .Operation("SpawnTemplate", &CanvasCreator::SpawnTemplate)
      .Operation("RemoveCanvasAndTemplate", &CanvasCreator::RemoveCanvasAndTemplate);
  registry.Register<CanvasHelper>("CanvasHelper");
  registry.Register<CanvasScalerResolutionMatchUpdater>("CanvasScalerResolutionMatchUpdater");
  registry.Register<GameplayCameraOrthoSizeUpdater>("GameplayCameraOrthoSizeUpdater");
}

}  // namespace Vantorel
