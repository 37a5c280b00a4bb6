/*
 * Ties the battle screen's component classes, and a few of their methods, to the names under which
 * content refers to them. It makes one pass over the given registry: Register links a name to a
 * class, and RegisterOperation links a name to a member function that a scene can trigger. The
 * names are plain strings, separate from the C++ identifiers, so renaming a class leaves existing
 * content working as long as its string stays as it is.
 */
#include "battle_view/BoardTypes.hpp"

#include "battle_view/arena/GameplayColorTintConfig.hpp"
#include "battle_view/arena/SkewSpritePropertyBlock.hpp"
#include "battle_view/arena/SortingLayer.hpp"
#include "battle_view/arena/SpriteListTinting.hpp"
#include "battle_view/arena/TintableAsset.hpp"
#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/board/DraggableObject3D.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "battle_view/board/GridController.hpp"
#include "battle_view/board/GridFadeController.hpp"
#include "battle_view/hud/ChooseSummonUnitView.hpp"
#include "battle_view/hud/CurrentRoomTextSetter.hpp"
#include "battle_view/hud/EndGamePopupView.hpp"
#include "battle_view/hud/ProgressionTrackVisuals.hpp"
#include "battle_view/hud/RelativeCurrentRoomTextView.hpp"
#include "battle_view/hud/RoomVictoryPopupView.hpp"
#include "battle_view/hud/StageProgressionCurrRoomSlotView.hpp"
#include "battle_view/hud/StageProgressionHUDEvents.hpp"
#include "battle_view/hud/StageProgressionSlotView.hpp"
#include "battle_view/hud/StageProgressionView.hpp"
#include "battle_view/hud/SummonUnitButton.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "battle_view/hud/UnitPreparationPopupView.hpp"
#include "battle_view/overhead/BoardUnitCanvasView.hpp"
#include "battle_view/overhead/BoardUnitResourceBarViewElement.hpp"
#include "battle_view/overhead/BoardUnitTextViewElement.hpp"

namespace Vantorel {

void RegisterBoardTypes(Engine::TypeRegistry& registry) {
  // A name here must match the "$type" value in content letter for letter; a new component that
  // content should be able to create needs its own line in this list.
  registry.Register<DraggableObject>("DraggableObject");
  registry.Register<DraggableObject3D>("DraggableObject3D");
  registry.Register<DroppableAreaController>("DroppableAreaController");
  registry.Register<GridController>("GridController");
  registry.Register<SkewSpritePropertyBlock>("SkewSpritePropertyBlock");
  registry.Register<EndGamePopupView>("EndGamePopupView");
  registry.Register<RoomVictoryPopupView>("RoomVictoryPopupView");
  // The operation's name carries no class; the class comes from the member pointer. Renaming the
  // method is harmless to content while the string is kept.
  registry.RegisterOperation("OnAnimationFinished", &RoomVictoryPopupView::OnAnimationFinished);
  registry.Register<StageProgressionView>("StageProgressionView");
  registry.Register<StageProgressionSlotView>("StageProgressionSlotView");
  registry.Register<StageProgressionCurrRoomSlotView>("StageProgressionCurrRoomSlotView");
  registry.Register<RelativeCurrentRoomTextView>("RelativeCurrentRoomTextView");
  registry.Register<CurrentRoomTextSetter>("CurrentRoomTextSetter");
  registry.Register<StageProgressionHUDEvents>("StageProgressionHUDEvents");
  // These two follow the registration of StageProgressionHUDEvents, as each operation in this list
  // comes after the class it belongs to.
  registry.RegisterOperation("OnRoomVictoryState", &StageProgressionHUDEvents::OnRoomVictoryState);
  registry.RegisterOperation("OnRoomDefeatState", &StageProgressionHUDEvents::OnRoomDefeatState);
  registry.Register<UnitPreparationPopupView>("UnitPreparationPopupView");
  registry.Register<BoardUnitCanvasView>("BoardUnitCanvasView");
  registry.Register<GridFadeController>("GridFadeController");
  // FadeIn and FadeOut are registered one by one, since registering a class does not name its
  // methods; a further operation would need its own line.
  registry.RegisterOperation("FadeIn", &GridFadeController::FadeIn);
  registry.RegisterOperation("FadeOut", &GridFadeController::FadeOut);
  registry.Register<SortingLayer>("SortingLayer");
  // Declared in SortingLayer.hpp beside SortingLayer, hence no include of its own.
  registry.Register<SortingOrderObject>("SortingOrderObject");
  registry.Register<ProgressionTrackVisuals>("ProgressionTrackVisuals");
  // An asset rather than a behaviour, yet registered the same way, because content names it by
  // "$type" too.
  registry.Register<GameplayColorTintConfig>("GameplayColorTintConfig");
  // The base class can be created from content as well; its SetTint does nothing, so only the
  // sprite and tile map variants below change a colour.
  registry.Register<TintableAsset>("TintableAsset");
  registry.Register<TintableSprite>("TintableSprite");
  registry.Register<TintableTileMap>("TintableTileMap");
  registry.Register<SpriteListTinting>("SpriteListTinting");
  // The single entry point for tinting: it runs the three steps of SpriteListTinting in their
  // required order, so the steps themselves are not registered.
  registry.RegisterOperation("UpdateTints", &SpriteListTinting::UpdateTints);
  registry.Register<BoardUnitEmptyViewElement>("BoardUnitEmptyViewElement");
  registry.Register<BoardUnitNameViewElement>("BoardUnitNameViewElement");
  registry.Register<BoardUnitIdViewElement>("BoardUnitIdViewElement");
  registry.Register<BoardUnitTierViewElement>("BoardUnitTierViewElement");
  registry.Register<BoardUnitLevelViewElement>("BoardUnitLevelViewElement");
  registry.Register<BoardUnitAttributeViewElement>("BoardUnitAttributeViewElement");
  registry.Register<BoardUnitResourceBarViewElement>("BoardUnitResourceBarViewElement");
  registry.Register<BoardUnitStateViewElement>("BoardUnitStateViewElement");
  registry.Register<BoardUnitAIStateViewElement>("BoardUnitAIStateViewElement");
  registry.Register<BoardUnitAITreeViewElement>("BoardUnitAITreeViewElement");
  registry.Register<ChooseSummonUnitView>("ChooseSummonUnitView");
  registry.Register<RandomSummonUnitView>("RandomSummonUnitView");
  registry.Register<SummonUnitCardView>("SummonUnitCardView");
  registry.Register<SummonUnitButton>("SummonUnitButton");
}

}  // namespace Vantorel
