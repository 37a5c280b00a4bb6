#include "meta_view/hub/HubAutoPlay.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"

namespace Vantorel::View::HUB {

void HubAutoPlay::PressWhenScreensSettled(Engine::Button* button) {
  Common::AutoPlayPress::PressWhenReady(button, [] {
    auto flow = ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
    return !flow || (flow->GetPopupCount() == 0 && !flow->IsInTransition());
  });
}

}  // namespace Vantorel::View::HUB
