/*
 * Shows a sprite scaled to a range and hides it again after a delay. Each Show cancels the hide
 * still pending from the one before, so at most one wait may switch the sprite off.
 */
#include "battle_view/units/DebugAbilityRange.hpp"

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace Vantorel::View::Abilities {

void DebugAbilityRange::Show(float range, Engine::Color color) {
  auto* sprite = spriteRenderer_.Get();
  if (!sprite) return;
  sprite->transform().SetLocalScale({range, range, 1.0f});
  sprite->SetColor(color);
  sprite->SetEnabled(true);
  // With a duration of 200, a Show at 0 ms and another at 150 ms keep the ring until 350 ms;
  // without the cancel, the first wait would hide it at 200 ms.
  if (pendingHide_) pendingHide_->Cancel();
  pendingHide_ = std::make_unique<Engine::CancellationTokenSource>();
  HideLater(Engine::Ref<DebugAbilityRange>(this), duration, pendingHide_->Token()).Forget();
}

Engine::Task<void> DebugAbilityRange::HideLater(Engine::OwnerRef<DebugAbilityRange> self, int milliseconds,
                                               Engine::CancellationToken token) {
  auto wait = Engine::Async::Delay(milliseconds, token);
  try {
    co_await wait;
  } catch (const Engine::OperationCanceledException&) {
    // A cancelled wait leaves the sprite alone, because a newer Show now owns the hiding or the
    // component is being destroyed.
    co_return;
  }
  auto* sprite = self->spriteRenderer_.Get();
  if (sprite) sprite->SetEnabled(false);
}

void DebugAbilityRange::OnDestroy() {
  if (pendingHide_) pendingHide_->Cancel();
}

void DebugAbilityRange::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("spriteRenderer", spriteRenderer_);
  fields.Read("duration", duration);
}

}  // namespace Vantorel::View::Abilities
