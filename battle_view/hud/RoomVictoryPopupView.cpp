#include "battle_view/board/RoomVictoryPopupView.hpp"

#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel::Board {

void RoomVictoryPopupView::OnAnimationFinished() {
  ScreenFlowExtensions::SceneLoaderScreenFlow::CloseScreen(PopupName, true);
}

}  // namespace Vantorel::Board
