/*
 * Asks the screen flow to close the room-victory popup by its name.
 */
#include "battle_view/hud/RoomVictoryPopupView.hpp"

#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel {

void RoomVictoryPopupView::OnAnimationFinished() {
  ScreenFlowExtensions::SceneLoaderScreenFlow::CloseScreen(PopupName, true);
}

}  // namespace Vantorel
