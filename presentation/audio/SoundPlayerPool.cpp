/*
 * Keeps idle sound players in a queue and makes new ones on demand; a player that was handed out
 * is back in the queue only after AddSoundPlayerToPool.
 */
#include "presentation/audio/SoundPlayerPool.hpp"

namespace BrannicGames {

SoundPlayerPool::SoundPlayerPool(int initialPoolSize, Engine::GameObject* parent) : parent(parent) {
  for (int i = 0; i < initialPoolSize; ++i) soundPlayersPool.push_back(CreateNew(parent));
}

SoundPlayer* SoundPlayerPool::GetPlayerSoundFromPool() {
  if (soundPlayersPool.empty()) return CreateNew(parent);
  SoundPlayer* player = soundPlayersPool.front();
  soundPlayersPool.pop_front();
  return player;
}

SoundPlayer* SoundPlayerPool::CreateNew(Engine::GameObject* parent) {
  Engine::GameObject* object = Engine::GameObject::Create("SoundPlayer", parent);
  auto* player = object->AddComponent<SoundPlayer>();
  // Setup creates the audio source that Play uses without a null check.
  player->Setup();
  return player;
}

}  // namespace BrannicGames
