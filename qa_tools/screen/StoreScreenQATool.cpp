/*
 * Registers a tester button that pushes the store screen onto the running screen flow.
 */
#include "qa_tools/screen/StoreScreenQATool.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/store/StoreView.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {

void StoreScreenQATool::OpenStore() {
  auto flow = ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  // The button can be pressed before the flow service exists; that gives a warning and no
  // exception.
  if (!flow) {
    Engine::Log::Warning("The credit store can be opened only once the screen flow runs");
    return;
  }
  // Forget lets the push run on by itself; OpenStore returns without waiting for the screen.
  flow->PushScreen(Vantorel::View::Store::StoreView::ScreenName).Forget();
}

void StoreScreenQATool::RegisterTesterActions() {
  QAToolsRegistry::RegisterButton(Category, "Open Credit Store", "StoreScreenQATool.OpenStore", &OpenStore, {},
                                  {0.5f, 1, 0.5f, 1});
}

}  // namespace QATools
