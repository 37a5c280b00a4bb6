/*
 * Draws a view through a coroutine that awaits the services' start-up and then calls the derived
 * UpdateViewInternal.
 */
#include "presentation/views/common/View.hpp"

#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel::View::Common {

Engine::Task<void> View<void>::UpdateView() { return UpdateViewSteps(Engine::Ref<View<void>>(this)); }

// Static, with the view passed in as a reference, so the coroutine frame holds no bare this across
// the wait.
Engine::Task<void> View<void>::UpdateViewSteps(Engine::OwnerRef<View<void>> self) {
  Engine::Task<bool> initialized = ServiceLocator::GameServices::InitializationTask();
  co_await initialized;
  self->UpdateViewInternal();
}

void View<void>::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

}  // namespace Vantorel::View::Common
