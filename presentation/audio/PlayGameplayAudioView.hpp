#pragma once

#include <memory>
#include <optional>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/IGameState.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "presentation/audio/SoundEnums.hpp"

namespace Vantorel {
template <class T>
class GameStatesService;
}

namespace Vantorel::View::Audio::Players {

// Changes the music with the gameplay state of a stage run: the preparation music at each room
// set-up, the combat music at each combat (both cross-faded), silence after a lost room or at
// the stage's end; any other state lets the music go on.
class PlayGameplayAudioView final : public Engine::Behaviour {
 public:
  static constexpr bool ShouldCrossFade = true;
  static constexpr float CrossFadeTime = 3.0f;

  BrannicGames::BGMSoundEnum summonPreparationBgm = BrannicGames::BGMSoundEnum::bgm_gameplay_cards;
  BrannicGames::BGMSoundEnum combatBgm = BrannicGames::BGMSoundEnum::bgm_gameplay_battle;

  void Deserialize(const Engine::FieldReader& fields) override;
  void OnStateChanged(GameStateNames state);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> SubscribeWhenReady(Engine::OwnerRef<PlayGameplayAudioView> self);
  void Unsubscribe();

  std::weak_ptr<GameStatesService<GameStateNames>> states;
  std::optional<Engine::Subscription> subscription;
};

}  // namespace Vantorel::View::Audio::Players
