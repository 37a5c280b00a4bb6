#include "app_core/display/SpriteRendererBlink.hpp"

#include <stdexcept>

#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"

namespace Vantorel::Core {

SpriteRendererBlink::~SpriteRendererBlink() { Unsubscribe(); }

void SpriteRendererBlink::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("timeBetweenBlinks", timeBetweenBlinks);
  fields.Read("blinkTime", blinkTime);
  fields.Read("maxBlinkCount", maxBlinkCount);
  fields.Read("spriteRenderer", spriteRenderer);
}

void SpriteRendererBlink::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  SubscribeWhenServicesAreReady(Engine::Ref<SpriteRendererBlink>(this)).Forget();
}

void SpriteRendererBlink::OnDestroy() {
  StopBlinking();
  Unsubscribe();
}

Engine::Task<void> SpriteRendererBlink::SubscribeWhenServicesAreReady(Engine::OwnerRef<SpriteRendererBlink> self) {
  co_await ServiceLocator::GameServices::InitializationTask();
  auto service = ServiceLocator::GameServices::GetService<StatesService>();
  if (!service) throw std::logic_error("SpriteRendererBlink: no game-state service is registered");
  SpriteRendererBlink* blink = self.Get();
  service->OnStateChanged.Add(Engine::HandlerKey::FromOwner(blink),
                              [blink](GameStateNames state, const std::shared_ptr<IGameState>&) {
                                blink->OnStateChanged(state);
                              });
  blink->service_ = service;
}

void SpriteRendererBlink::Unsubscribe() {
  if (auto service = service_.lock()) service->OnStateChanged.RemoveAllOf(this);
  service_.reset();
}

void SpriteRendererBlink::OnStateChanged(GameStateNames state) {
  if (state == GameStateNames::Combat) {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    StopBlinking();
  } else if (state == GameStateNames::RoomSetup && gameObject().activeInHierarchy()) {
    StartBlinking();
  }
}

void SpriteRendererBlink::StartBlinking() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  if (!spriteRenderer) {
    // Said here rather than thrown: the throw would fail the state change for everyone else.
    Engine::Log::Error("SpriteRendererBlink: '" + name() + "' has no sprite renderer to blink");
    return;
  }
  // A set-up that comes while the last one still blinks starts over instead of running two.
  StopBlinking();
  spriteRenderer->SetEnabled(true);
  // The sprite's colour, unless it is only the faded colour this component left on it: a sprite
  // that ended its last blinks invisible must blink visibly at the next set-up again.
  Engine::Color current = spriteRenderer->color();
  if (!lastSetColor_ || current != *lastSetColor_) startColor = current;
  invisibleColor = startColor;
  invisibleColor.a = 0.0f;
  currentBlinkCount = 0;
  routine_ = StartRoutine([this](Engine::CancellationToken token) { return Blink(this, std::move(token)); });
}

void SpriteRendererBlink::StopBlinking() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

void SpriteRendererBlink::SetColor(Engine::Color color) {
  if (!spriteRenderer) return;
  spriteRenderer->SetColor(color);
  lastSetColor_ = color;
}

Engine::Task<void> SpriteRendererBlink::Blink(SpriteRendererBlink* self, Engine::CancellationToken token) {
  while (self->maxBlinkCount <= 0 || self->currentBlinkCount < self->maxBlinkCount) {
    const float half = self->timeBetweenBlinks / 2.0f;
    co_await Fade(self, self->invisibleColor, self->startColor, half, token);
    co_await Fade(self, self->startColor, self->invisibleColor, half, token);
    if (self->blinkTime > 0.0f) {
      co_await Engine::Async::DelaySeconds(self->blinkTime, token);
    } else if (self->timeBetweenBlinks <= 0.0f) {
      // A blink that takes no time must still let the frame end, or endless blinking hangs.
      co_await Engine::Async::NextFrame(token);
    }
    ++self->currentBlinkCount;
  }
}

Engine::Task<void> SpriteRendererBlink::Fade(SpriteRendererBlink* self, Engine::Color from, Engine::Color to,
                                             float seconds, Engine::CancellationToken token) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    self->SetColor(Engine::Color::Lerp(from, to, elapsed / seconds));
    co_await Engine::Async::NextFrame(token);
    elapsed += Engine::Time::deltaTime();
  }
  // Ends on the colour it fades to, so that the wait after a fade out is really invisible.
  self->SetColor(to);
}

}  // namespace Vantorel::Core
