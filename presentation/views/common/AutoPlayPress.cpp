#include "presentation/views/common/AutoPlayPress.hpp"

#include "app_core/build_setup/AutoPlay.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Common {
namespace {

Engine::Task<void> PressAfter(Engine::Ref<Engine::Button> button, int delayMilliseconds) {
  co_await Engine::Async::Delay(delayMilliseconds, Engine::TimeDomain::Unscaled);
  Engine::Button* target = button.Get();
  if (!target || !target->gameObject().activeInHierarchy() || !target->IsInteractable()) co_return;
  target->onClick().Invoke();
}

}  // namespace

void AutoPlayPress::PressLater(Engine::Button* button, int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !button) return;
  PressAfter(Engine::Ref<Engine::Button>(button), delayMilliseconds).Forget();
}

}  // namespace Vantorel::View::Common
