#pragma once

#include <vector>

#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/text/EnumNames.hpp"
#include "presentation/audio/SoundEnums.hpp"

namespace Vantorel::View::Audio::Players {

enum class PlayAudioMode : int32_t {
  None = 0,
  OnAwake = 100,
  OnStart = 200,
  OnEnabled = 300,
  OnSelectableClickEvent = 400,
};
ENGINE_ENUM_NAMES(PlayAudioMode, {PlayAudioMode::None, "None"}, {PlayAudioMode::OnAwake, "OnAwake"},
                  {PlayAudioMode::OnStart, "OnStart"}, {PlayAudioMode::OnEnabled, "OnEnabled"},
                  {PlayAudioMode::OnSelectableClickEvent, "OnSelectableClickEvent"});

// Plays a music or an effect when its object is created, starts or is enabled, or when a
// designer-bound event calls Play or DelayedPlay. Looping effects it started are stopped, by
// name, when it is destroyed.
class PlayAudioView : public Engine::Behaviour {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  // Waits for the services, then plays what the fields choose.
  void Play();
  // Plays after that many seconds of game time (truncated to whole milliseconds); at once for 0
  // or less.
  void DelayedPlay(float initialDelayInSeconds);

  BrannicGames::SoundGroupsEnum soundGroup = BrannicGames::SoundGroupsEnum::BGM;
  BrannicGames::BGMSoundEnum bgmName = BrannicGames::BGMSoundEnum::bgm_lobby;
  bool shouldCrossFade = false;
  BrannicGames::SFXSoundEnum sfxName = BrannicGames::SFXSoundEnum::sfx_button_click;
  bool additively = true;
  bool loop = false;
  PlayAudioMode playMode = PlayAudioMode::OnAwake;
  std::vector<BrannicGames::SoundEnum> loopedSFXs;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> PlayWhenReady(Engine::OwnerRef<PlayAudioView> self);
  static Engine::Task<void> PlayLater(Engine::OwnerRef<PlayAudioView> self, int milliseconds);
  void PlayNow();
};

}  // namespace Vantorel::View::Audio::Players
