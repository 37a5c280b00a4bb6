#include "presentation/views/common/AutoPlayPress.hpp"

#include <utility>

#include "app_core/build_setup/AutoPlay.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"

namespace Vantorel::View::Common {
namespace {

Engine::Task<void> PressChosenAfter(std::function<Engine::Button*()> choose, int delayMilliseconds,
                                    std::function<bool()> ready) {
  co_await Engine::Async::Delay(delayMilliseconds, Engine::TimeDomain::Unscaled);
  if (ready) {
    // The wait is built apart from the await (GCC 12 miscompiles a capturing lambda inside an
    // awaited expression).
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
  PressWhenReady(button, nullptr, delayMilliseconds);
}

void AutoPlayPress::PressWhenReady(Engine::Button* button, std::function<bool()> ready, int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !button) return;
  const Engine::Ref<Engine::Button> ref(button);
  // A button gone meanwhile ends the wait too.
  std::function<bool()> settled;
  if (ready) settled = [ref, ready = std::move(ready)] { return !ref.Get() || ready(); };
  PressChosenWhenReady([ref] { return ref.Get(); }, std::move(settled), delayMilliseconds);
}

void AutoPlayPress::PressChosenWhenReady(std::function<Engine::Button*()> choose, std::function<bool()> ready,
                                         int delayMilliseconds) {
  if (!AutoPlay::Enabled() || !choose) return;
  PressChosenAfter(std::move(choose), delayMilliseconds, std::move(ready)).Forget();
}

}  // namespace Vantorel::View::Common
