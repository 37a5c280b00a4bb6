#pragma once

#include <deque>

#include "platform/core/GameObject.hpp"
#include "presentation/audio/SoundPlayer.hpp"

namespace BrannicGames {

// The idle players, first in first out. It grows by one player whenever it is empty and never
// shrinks; players are never destroyed.
class SoundPlayerPool {
 public:
  SoundPlayerPool(int initialPoolSize, Engine::GameObject* parent);

  const std::deque<SoundPlayer*>& SoundPlayersPool() const { return soundPlayersPool; }
  SoundPlayer* GetPlayerSoundFromPool();
  void AddSoundPlayerToPool(SoundPlayer* soundPlayer) { soundPlayersPool.push_back(soundPlayer); }
  // A player on a new object "SoundPlayer" under the parent, set up and idle.
  static SoundPlayer* CreateNew(Engine::GameObject* parent);

 private:
  std::deque<SoundPlayer*> soundPlayersPool;
  Engine::GameObject* parent;
};

}  // namespace BrannicGames
