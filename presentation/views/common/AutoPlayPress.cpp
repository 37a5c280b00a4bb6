#include "presentation/views/common/AutoPlayPress.hpp"

#include <utility>

#include "app_core/build_setup/AutoPlay.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Common {
namespace {

Engine::Task<void> PressAfter(Engine::Ref<Engine::Button> button, int delayMilliseconds, std::function<bool()> ready) {
  co_await Engine::Async::Delay(delayMilliseconds, Engine::TimeDomain::Unscaled);
  if (ready) {
    // A button gone meanwhile ends the wait too. The predicate is built apart from the await
    // (GCC 12 miscompiles a capturing lambda inside an awaited expression).
    std::function<bool()> settled = [button, ready] { return !button.Get() || ready(); };
    co_await Engine::Async::WaitUntil(std::move(settled));
  }
  Engine::Button* target = button.Get();
  if (!target || !target->gameObject().activeInHierarchy() || !target->IsInteractable()) co_return;
  target->onClick().Invoke();
}

}  // namespace

void AutoPlayPress::PressLater(Engine::Button* button, int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !button) return;
  PressAfter(Engine::Ref<Engine::Button>(button), delayMilliseconds, nullptr).Forget();
}

void AutoPlayPress::PressWhenReady(Engine::Button* button, std::function<bool()> ready, int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !button) return;
  PressAfter(Engine::Ref<Engine::Button>(button), delayMilliseconds, std::move(ready)).Forget();
}

}  // namespace Vantorel::View::Common
