#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabase.hpp"
#include "platform/async/Task.hpp"
#include "platform/audio/AudioClip.hpp"
#include "presentation/audio/AudioDAO.hpp"
#include "presentation/audio/SoundGroupProperties.hpp"
#include "presentation/audio/SoundLibrary.hpp"

namespace BrannicGames::Persistence {

// Keeps each sound group's row in the table AudioDAO, and loads and releases the clips of
// sounds through the content database.
class AudioServicePersistenceManager {
 public:
  static Engine::Task<std::shared_ptr<AudioServicePersistenceManager>> Create(std::shared_ptr<Database::IDatabase> database,
                                                                              std::shared_ptr<Configs::SoundLibrary> soundLibrary,
                                                                              std::shared_ptr<ILogger> logger);

  // The stored row of a group, or none.
  Engine::Task<std::optional<AudioDAO>> GetAudioDAO(std::string id);
  // Queues the write of the group's row (insert or replace); not awaited.
  void SaveSoundGroupProperties(const SoundGroupProperties& soundGroupProperties);
  // A clip of the sound, loaded now; a failure is logged under Audio and passed on.
  Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClip(std::string sndName);
  Engine::Task<std::shared_ptr<Engine::AudioClip>> LoadRandomAudioClipWithName(std::string sndName);
  void ReleaseClipFromMemory(const std::shared_ptr<Engine::AudioClip>& audioClip);

 private:
  AudioServicePersistenceManager(std::shared_ptr<Database::IDatabase> database,
                                 std::shared_ptr<Configs::SoundLibrary> soundLibrary, std::shared_ptr<ILogger> logger);

  std::shared_ptr<Database::IDatabase> database;
  std::shared_ptr<Configs::SoundLibrary> mySoundLibrary;
  std::shared_ptr<ILogger> logger;
};

}  // namespace BrannicGames::Persistence
