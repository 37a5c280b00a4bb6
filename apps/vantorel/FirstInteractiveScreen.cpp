#include "apps/vantorel/FirstInteractiveScreen.hpp"

#include <exception>
#include <memory>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel {

using ServiceLocator::GameServices;

const std::optional<std::string>& FirstInteractiveScreen::Check() {
  if (shown_ || !GameServices::IsInitialized()) return shown_;
  auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  if (!flow || flow->IsInTransition()) return shown_;
  if (flow->GetPopupCount() > 0) {
    shown_ = flow->GetTopPopupName();
  } else if (std::string screen = flow->GetCurrentScreenName(); !screen.empty()) {
    shown_ = std::move(screen);
  }
  return shown_;
}

bool HasWorkForNextFrame(Engine::FrameLoop& loop) {
  if (loop.GetMainThreadQueue().PendingCount() > 0) return true;
  // Registered once its migration has run, so its connection is open by then.
  auto provider = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  if (!provider) return false;
  try {
    auto database = std::dynamic_pointer_cast<BrannicGames::Database::SQLDatabase>(provider->GetDatabase());
    if (!database || database->QueuedRequestCount() == 0) return false;
    // Until the first screen the player waits for the save's reads anyway: the frame waits for the
    // writer's request too, so the next frame delivers it instead of frames racing past it (a run
    // of a set number of frames would end before start-up did).
    database->WaitForTheWriter();
    return true;
  } catch (const std::exception&) {
    return false;  // a save that cannot be opened has no work to wait for
  }
}

}  // namespace Vantorel
