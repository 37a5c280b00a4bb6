/*
 * Adds incoming numbers into one shown sum and removes the toast's object when they stop coming.
 * Awake starts a countdown and each accepted number replaces it with a new one. The countdown
 * first closes the window for numbers, after which TryAdd refuses, and then waits out the rest of
 * the lifetime before destroying the object.
 */
#include "battle_view/units/CombatToastController.hpp"

#include <algorithm>
#include <cmath>

#include "app_core/display/NumericDisplayUtils.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/WorldText.hpp"
#include "platform/ui/UIContainer.hpp"

namespace Vantorel::View::FX {

void CombatToastController::Awake() {
  isAccumulating_ = true;
  StartEndOfLife();
}

// The sum keeps its sign and only the text drops it: -30 followed by -20 shows 50, while 30
// followed by -20 shows 10.
bool CombatToastController::TryAdd(float shownNumber) {
  if (!isAccumulating_) return false;
  // Without this stop the earlier countdown would run on and close the window too soon after the
  // new number.
  if (destroyInstanceRoutine_) StopRoutine(destroyInstanceRoutine_);
  acumulated_ += shownNumber;
  if (auto* animator = animator_.Get()) animator->Show();
  shownText_ = Core::NumericDisplayUtils::Abbreviate(std::fabs(acumulated_), NumberFormat);
  if (auto* text = text_.Get()) text->SetText(shownText_);
  StartEndOfLife();
  return true;
}

void CombatToastController::StartEndOfLife() {
  const float accumulate = stopAccumulatingAfterSeconds;
  // With the defaults this is 1.5 - 0.5 = 1 second. If the window is longer than the whole
  // lifetime, the fade is 0 and the toast goes as soon as the window closes.
  const float fade = std::max(destroyAfterSeconds - stopAccumulatingAfterSeconds, 0.0f);
  Engine::Ref<CombatToastController> self(this);
  destroyInstanceRoutine_ = StartRoutine(
      [self, accumulate, fade](Engine::CancellationToken token) { return EndOfLife(self, accumulate, fade, std::move(token)); });
}

Engine::Task<void> CombatToastController::EndOfLife(Engine::OwnerRef<CombatToastController> self, float accumulateSeconds,
                                                   float fadeSeconds, Engine::CancellationToken token) {
  auto window = Engine::Async::DelaySeconds(accumulateSeconds, Engine::TimeDomain::Scaled, token);
  co_await window;
  CombatToastController* toast = self.Get();
  toast->isAccumulating_ = false;
  if (auto* animator = toast->animator_.Get()) animator->Hide();
  auto fading = Engine::Async::DelaySeconds(fadeSeconds, Engine::TimeDomain::Scaled, token);
  co_await fading;
  Engine::Object::Destroy(&self->gameObject());
}

void CombatToastController::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("destroyAfterSeconds", destroyAfterSeconds);
  fields.Read("stopAccumulatingAfterSeconds", stopAccumulatingAfterSeconds);
  fields.Read("animator", animator_);
  fields.Read("text", text_);
}

}  // namespace Vantorel::View::FX
