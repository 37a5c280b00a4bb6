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
  registry.Register<Board::DraggableObject>("DraggableObject");
  registry.Register<Board::DraggableObject3D>("DraggableObject3D");
  registry.Register<Board::DroppableAreaController>("DroppableAreaController");
  registry.Register<Board::GridController>("GridController");
  registry.Register<Board::SkewSpritePropertyBlock>("SkewSpritePropertyBlock");
  registry.Register<Board::EndGamePopupView>("EndGamePopupView");
  registry.Register<Board::RoomVictoryPopupView>("RoomVictoryPopupView");
  registry.RegisterOperation("OnAnimationFinished", &Board::RoomVictoryPopupView::OnAnimationFinished);
  registry.Register<Board::StageProgressionView>("StageProgressionView");
  registry.Register<Board::StageProgressionSlotView>("StageProgressionSlotView");
  registry.Register<Board::StageProgressionCurrRoomSlotView>("StageProgressionCurrRoomSlotView");
  registry.Register<Board::RelativeCurrentRoomTextView>("RelativeCurrentRoomTextView");
  registry.Register<Board::CurrentRoomTextSetter>("CurrentRoomTextSetter");
  registry.Register<Board::StageProgressionHUDEvents>("StageProgressionHUDEvents");
  registry.RegisterOperation("OnRoomVictoryState", &Board::StageProgressionHUDEvents::OnRoomVictoryState);
  registry.RegisterOperation("OnRoomDefeatState", &Board::StageProgressionHUDEvents::OnRoomDefeatState);
  registry.Register<Board::UnitPreparationPopupView>("UnitPreparationPopupView");
  registry.Register<Board::BoardUnitCanvasView>("BoardUnitCanvasView");
  registry.Register<Board::GridFadeController>("GridFadeController");
  registry.RegisterOperation("FadeIn", &Board::GridFadeController::FadeIn);
  registry.RegisterOperation("FadeOut", &Board::GridFadeController::FadeOut);
  registry.Register<Board::SortingLayer>("SortingLayer");
  registry.Register<Board::SortingOrderObject>("SortingOrderObject");
  registry.Register<Board::ProgressionTrackVisuals>("ProgressionTrackVisuals");
  registry.Register<Board::GameplayColorTintConfig>("GameplayColorTintConfig");
  registry.Register<Board::TintableAsset>("TintableAsset");
  registry.Register<Board::TintableSprite>("TintableSprite");
  registry.Register<Board::TintableTileMap>("TintableTileMap");
  registry.Register<Board::SpriteListTinting>("SpriteListTinting");
  registry.RegisterOperation("UpdateTints", &Board::SpriteListTinting::UpdateTints);
  registry.Register<Board::BoardUnitEmptyViewElement>("BoardUnitEmptyViewElement");
  registry.Register<Board::BoardUnitNameViewElement>("BoardUnitNameViewElement");
  registry.Register<Board::BoardUnitIdViewElement>("BoardUnitIdViewElement");
  registry.Register<Board::BoardUnitTierViewElement>("BoardUnitTierViewElement");
  registry.Register<Board::BoardUnitLevelViewElement>("BoardUnitLevelViewElement");
  registry.Register<Board::BoardUnitAttributeViewElement>("BoardUnitAttributeViewElement");
  registry.Register<Board::BoardUnitResourceBarViewElement>("BoardUnitResourceBarViewElement");
  registry.Register<Board::BoardUnitStateViewElement>("BoardUnitStateViewElement");
  registry.Register<Board::BoardUnitAIStateViewElement>("BoardUnitAIStateViewElement");
  registry.Register<Board::BoardUnitAITreeViewElement>("BoardUnitAITreeViewElement");
  registry.Register<Board::ChooseSummonUnitView>("ChooseSummonUnitView");
  registry.Register<Board::RandomSummonUnitView>("RandomSummonUnitView");
  registry.Register<Board::SummonUnitCardView>("SummonUnitCardView");
  registry.Register<Board::SummonUnitButton>("SummonUnitButton");
}

}  // namespace Vantorel
