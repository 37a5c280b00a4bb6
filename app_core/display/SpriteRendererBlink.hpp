#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app_core/game_states/GameStateNames.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace Vantorel {
template <class TGameStatesEnum>
class GameStatesService;
}

namespace Vantorel::Core {

// Makes a sprite blink while a room is being set up and hides it when the fight starts. On
// entering RoomSetup (object active) the sprite is shown and blinks: a fade in over half of
// timeBetweenBlinks, a fade out over the other half, then blinkTime seconds invisible; after
// maxBlinkCount blinks (0 or less: without end) it stays invisible. Entering Combat switches the
// sprite off and stops the blinking. Fades run on scaled time, frame by frame.
//
//   {"$type": "SpriteRendererBlink", "timeBetweenBlinks": 0.5, "blinkTime": 0.25, "maxBlinkCount": 2}
class SpriteRendererBlink final : public Engine::Behaviour {
 public:
  SpriteRendererBlink() = default;
  ~SpriteRendererBlink() override;

  void Deserialize(const Engine::FieldReader& fields) override;

  float timeBetweenBlinks = 0.0f;
  float blinkTime = 0.0f;
  int32_t maxBlinkCount = 0;
  // This object's sprite renderer when not set.
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  Engine::Color startColor;
  Engine::Color invisibleColor = Engine::Color::Clear();
  int32_t currentBlinkCount = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using StatesService = GameStatesService<GameStateNames>;

  static Engine::Task<void> SubscribeWhenServicesAreReady(Engine::OwnerRef<SpriteRendererBlink> self);
  static Engine::Task<void> Blink(SpriteRendererBlink* self, Engine::CancellationToken token);
  static Engine::Task<void> Fade(SpriteRendererBlink* self, Engine::Color from, Engine::Color to, float seconds,
                                 Engine::CancellationToken token);
  void OnStateChanged(GameStateNames state);
  void StartBlinking();
  void StopBlinking();
  void SetColor(Engine::Color color);
  void Unsubscribe();

  Engine::RoutineHandle routine_;
  std::weak_ptr<StatesService> service_;
  // The colour this component last gave the sprite, to tell its own fading from a new tint.
  std::optional<Engine::Color> lastSetColor_;
};

}  // namespace Vantorel::Core
