/*
 * Keeps two things behind one object: database rows with the settings of sound groups, and clips
 * drawn from the sound library. A row read gives a task whose result is an empty optional when
 * nothing matches, while a save returns at once with no task to wait on. Clip loads go to the
 * library, with GetAudioClip adding a log entry on failure, and clips are given back through the
 * current content database.
 */
#include "presentation/audio/AudioServicePersistenceManager.hpp"

#include "platform/content/ContentDatabase.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::Persistence {
namespace {
// SQL can bind a value but not a table name, so the name is formatted in while the id stays a
// bound parameter.
std::string RowQuery() { return Engine::Format("SELECT * FROM {0} WHERE Id = ?", AudioDAO::Schema().Name()); }

Engine::Task<std::optional<AudioDAO>> FirstRow(Engine::Task<std::vector<AudioDAO>> read) {
  std::vector<AudioDAO> rows = co_await read;
  // No match is an ordinary result here, not an error; rows after the first are ignored.
  if (rows.empty()) co_return std::nullopt;
  co_return rows.front();
}
}  // namespace

AudioServicePersistenceManager::AudioServicePersistenceManager(std::shared_ptr<Database::IDatabase> database,
                                                               std::shared_ptr<Configs::SoundLibrary> soundLibrary,
                                                               std::shared_ptr<ILogger> logger)
    : database(std::move(database)), mySoundLibrary(std::move(soundLibrary)), logger(std::move(logger)) {}

Engine::Task<std::shared_ptr<AudioServicePersistenceManager>> AudioServicePersistenceManager::Create(
    std::shared_ptr<Database::IDatabase> database, std::shared_ptr<Configs::SoundLibrary> soundLibrary,
    std::shared_ptr<ILogger> logger) {
  // The constructor is private and so out of reach of std::make_shared, hence the plain new.
  return Engine::Tasks::FromResult(std::shared_ptr<AudioServicePersistenceManager>(
      new AudioServicePersistenceManager(std::move(database), std::move(soundLibrary), std::move(logger))));
}

Engine::Task<std::optional<AudioDAO>> AudioServicePersistenceManager::GetAudioDAO(std::string id) {
  return FirstRow(database->ReadQuery<AudioDAO>(RowQuery(), "", {Database::SqlValue(std::move(id))}));
}

void AudioServicePersistenceManager::SaveSoundGroupProperties(const SoundGroupProperties& soundGroupProperties) {
  AudioDAO row{soundGroupProperties.Id(), soundGroupProperties.Enabled(), soundGroupProperties.Volume(),
               soundGroupProperties.PreviousVolume()};
  database->InsertData(row);
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> AudioServicePersistenceManager::GetAudioClip(std::string sndName) {
  Engine::Task<std::shared_ptr<Engine::AudioClip>> load = LoadRandomAudioClipWithName(std::move(sndName));
  try {
    std::shared_ptr<Engine::AudioClip> clip = co_await load;
    co_return clip;
  } catch (...) {
    // The failure of a load surfaces at the co_await above; the bare throw then hands on the same
    // exception object.
    logger->LogException(PackageLogTags::Audio, std::current_exception());
    throw;
  }
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> AudioServicePersistenceManager::LoadRandomAudioClipWithName(
    std::string sndName) {
  return mySoundLibrary->LoadRandomAudioClipWithName(std::move(sndName));
}

void AudioServicePersistenceManager::ReleaseClipFromMemory(const std::shared_ptr<Engine::AudioClip>& audioClip) {
  // With a null clip, or with no current content database, nothing is released and nothing is
  // reported.
  if (!audioClip) return;
  if (Engine::ContentDatabase* content = Engine::ContentDatabase::Current()) content->Release(audioClip);
}

}  // namespace BrannicGames::Persistence
