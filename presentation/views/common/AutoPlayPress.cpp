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
  if (!AutoPlayPress::IsPressable(target)) co_return;
  target->onClick().Invoke();
}

Engine::Task<void> PressChosenAfter(std::function<Engine::Button*()> choose, int delayMilliseconds,
                                    std::function<bool()> ready) {
  co_await Engine::Async::Delay(delayMilliseconds, Engine::TimeDomain::Unscaled);
  if (ready) {
    Engine::Task<void> settled = Engine::Async::WaitUntil(std::move(ready));
    co_await settled;
  }
  Engine::Button* target = choose();
  if (!AutoPlayPress::IsPressable(target)) co_return;
  target->onClick().Invoke();
}

}  // namespace

// Autoplay switched off meanwhile (a test handing the game back to the player) presses nothing.
bool AutoPlayPress::IsPressable(const Engine::Button* button) {
  return AutoPlay::Enabled() && button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

void AutoPlayPress::PressLater(Engine::Button* button, int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !button) return;
  PressAfter(Engine::Ref<Engine::Button>(button), delayMilliseconds, nullptr).Forget();
}

void AutoPlayPress::PressWhenReady(Engine::Button* button, std::function<bool()> ready, int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !button) return;
  PressAfter(Engine::Ref<Engine::Button>(button), delayMilliseconds, std::move(ready)).Forget();
}

void AutoPlayPress::PressChosenWhenReady(std::function<Engine::Button*()> choose, std::function<bool()> ready,
                                         int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !choose) return;
  PressChosenAfter(std::move(choose), delayMilliseconds, std::move(ready)).Forget();
}

}  // namespace Vantorel::View::Common
