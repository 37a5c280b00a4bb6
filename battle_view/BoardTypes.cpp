#include "battle_view/board/BoardTypes.hpp"

#include "battle_view/board/BoardUnitCanvasView.hpp"
#include "battle_view/board/BoardUnitResourceBarViewElement.hpp"
#include "battle_view/board/BoardUnitTextViewElement.hpp"
#include "battle_view/board/ChooseSummonUnitView.hpp"
#include "battle_view/board/CurrentRoomTextSetter.hpp"
#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/board/DraggableObject3D.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "battle_view/board/EndGamePopupView.hpp"
#include "battle_view/board/GameplayColorTintConfig.hpp"
#include "battle_view/board/GridController.hpp"
#include "battle_view/board/GridFadeController.hpp"
#include "battle_view/board/ProgressionTrackVisuals.hpp"
#include "battle_view/board/RelativeCurrentRoomTextView.hpp"
#include "battle_view/board/RoomVictoryPopupView.hpp"
#include "battle_view/board/SkewSpritePropertyBlock.hpp"
#include "battle_view/board/SortingLayer.hpp"
#include "battle_view/board/SpriteListTinting.hpp"
#include "battle_view/board/StageProgressionCurrRoomSlotView.hpp"
#include "battle_view/board/StageProgressionHUDEvents.hpp"
#include "battle_view/board/StageProgressionSlotView.hpp"
#include "battle_view/board/StageProgressionView.hpp"
#include "battle_view/board/SummonUnitButton.hpp"
#include "battle_view/board/SummonUnitCardView.hpp"
#include "battle_view/board/TintableAsset.hpp"
#include "battle_view/board/UnitPreparationPopupView.hpp"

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
