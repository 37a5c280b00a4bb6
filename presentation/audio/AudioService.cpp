/*
 * Plays sounds in named groups, keeps the groups' settings in the database, and moves the mixer
 * between snapshots. Create builds the groups from the library and must finish before the service
 * is used. Both PlayAudio forms end in PlayAll, which returns a matching player or loads the clips
 * and asks the group to play them. Fades and transitions play first, then work on the player they
 * get back. The asynchronous work holds a shared pointer to the service, which keeps it alive
 * until that work ends.
 */
#include "presentation/audio/AudioService.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/async/Async.hpp"
#include "platform/core/Object.hpp"

namespace BrannicGames {

AudioService::AudioService(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}

AudioService::~AudioService() {
  // The players' stop handlers point into the groups and the pool, which go with the service.
  // Once the scenes are gone, so are the players.
  auto* object = audioSourceObject.Get();
  if (!object) return;
  // Handlers are cleared before the object is destroyed, so a stop raised during its destruction
  // finds none to call.
  for (auto& [id, group] : soundGroups)
    for (SoundPlayer* player : group->PlayingSounds()) player->OnSoundPlayerStop.Clear();
  Engine::Object::Destroy(object);
}

Engine::Task<std::shared_ptr<AudioService>> AudioService::Create(Database::IDatabaseProvider& databaseProvider,
                                                                 std::shared_ptr<ILogger> logger,
                                                                 std::shared_ptr<Configs::SoundLibrary> soundLibrary,
                                                                 std::string startSnapshotName, int initialPoolSize,
                                                                 int snapShotHistorySize) {
  std::shared_ptr<AudioService> service(new AudioService(logger));
  // The play methods lock this weak pointer to keep the service alive while they run; a shared one
  // would make the service own itself and never be freed.
  service->self_ = service;
  Engine::GameObject* object = Engine::GameObject::Create("AudioSourceObject");
  Engine::Object::DontDestroyOnLoad(object);
  service->audioSourceObject = object;
  // Every awaited task is made apart from its co_await: GCC 12 destroys some temporaries of an
  // await expression twice.
  auto creating = Persistence::AudioServicePersistenceManager::Create(databaseProvider.GetDatabase(false), soundLibrary, logger);
  service->persistenceManager = co_await creating;
  service->soundPlayerPool = std::make_unique<SoundPlayerPool>(initialPoolSize, object);
  service->snapshotHistorySize = snapShotHistorySize;

  for (const auto& info : soundLibrary->SoundGroupInfos()) {
    auto reading = service->persistenceManager->GetAudioDAO(info.SoundGroupID());
    std::optional<AudioDAO> row = co_await reading;
    std::shared_ptr<SoundGroupProperties> settings;
    // A stored row supplies the switch and both volumes, while the volume key and limits come from
    // the library, so a changed limit also applies to groups saved earlier.
    if (row) {
      settings = std::make_shared<SoundGroupProperties>(row->Id, row->IsEnabled, info.VolumeKey(), row->Volume,
                                                        row->PreviousVolume, info.MinVolume(), info.MaxVolume());
    } else {
      settings = std::make_shared<SoundGroupProperties>(info.SoundGroupID(), info.Enabled(), info.VolumeKey(),
                                                        info.DefaultVolume(), info.DefaultVolume(), info.MinVolume(),
                                                        info.MaxVolume());
      // Saved explicitly, because the change handler that saves is attached only further down.
      service->persistenceManager->SaveSoundGroupProperties(*settings);
    }
    auto group = std::make_shared<SoundGroup>(settings, soundLibrary->MixerGroupOf(info));
    service->soundGroups[info.SoundGroupID()] = group;
    // The service owns the groups and the groups own these handlers, so capturing a shared pointer
    // would form a cycle that keeps them all alive.
    std::weak_ptr<AudioService> weak = service;
    group->OnSoundGroupPropertyChange.Add([weak](const SoundGroupProperties& changed) {
      if (auto self = weak.lock()) self->persistenceManager->SaveSoundGroupProperties(changed);
    });
    group->OnSoundGroupPropertyChange.Add([weak](const SoundGroupProperties& changed) {
      if (auto self = weak.lock()) self->OnSoundGroupPropertyChange.Invoke(changed);
    });
  }
  // Children are linked in a second pass, since a group may name a child that comes later in the
  // library.
  for (const auto& info : soundLibrary->SoundGroupInfos()) {
    SoundGroup& parent = service->Group(info.SoundGroupID());
    for (const auto& childId : info.ChildGroupIds()) parent.AddChildren(service->Group(childId));
  }
  service->audioMixer = soundLibrary->AudioMixer();
  // Only recorded, with no transition made here; it gives the first snapshot change an earlier
  // entry to go back to.
  if (!startSnapshotName.empty()) service->snapshotHistory.push_back(startSnapshotName);
  co_return service;
}

SoundGroup& AudioService::Group(const std::string& soundGroupID) {
  auto found = soundGroups.find(soundGroupID);
  if (found == soundGroups.end()) throw std::out_of_range("[AudioService] There is no sound group '" + soundGroupID + "'");
  return *found->second;
}

bool AudioService::isSoundPlayerAdditively(const std::vector<SoundPlayerProperties>& soundPlayerProperties) {
  return std::all_of(soundPlayerProperties.begin(), soundPlayerProperties.end(),
                     [](const SoundPlayerProperties& properties) { return properties.Additively; });
}

// Compares the whole list in order: a player started with a, b matches neither b, a nor a alone.
// Gives nullptr when nothing playing in the group matches.
SoundPlayer* AudioService::FindAdditivelySoundPlayer(const std::vector<std::string>& audioNames,
                                                     const std::string& soundGroupID) {
  for (SoundPlayer* player : Group(soundGroupID).PlayingSounds()) {
    if (player->AudioNames() == audioNames) return player;
  }
  return nullptr;
}

Engine::Task<SoundPlayer*> AudioService::PlayAudio(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                                   std::string soundGroupID) {
  const bool searchReuse = !soundPlayerProperties.Additively;
  return PlayAll(self_.lock(), {std::move(audioName)}, {soundPlayerProperties}, std::move(soundGroupID), searchReuse);
}

Engine::Task<SoundPlayer*> AudioService::PlayAudio(std::vector<std::string> audioNames,
                                                   std::vector<SoundPlayerProperties> soundPlayerProperties,
                                                   std::string soundGroupID) {
  // Worked out before the call, because the arguments below move the list away. One entry that is
  // not additive is enough to allow reuse for the whole list.
  const bool searchReuse = !isSoundPlayerAdditively(soundPlayerProperties);
  return PlayAll(self_.lock(), std::move(audioNames), std::move(soundPlayerProperties), std::move(soundGroupID),
                 searchReuse);
}

// Returns a matching player, a new one, or nullptr when there are no names or the group gives no
// player. Names and properties pair up by index, so two names with one set of properties throw.
Engine::Task<SoundPlayer*> AudioService::PlayAll(std::shared_ptr<AudioService> self, std::vector<std::string> audioNames,
                                                 std::vector<SoundPlayerProperties> properties, std::string soundGroupID,
                                                 bool searchReuse) {
  if (audioNames.size() != properties.size())
    throw std::invalid_argument("[AudioService] Every sound needs its own play properties");
  // Looked up before loading, so an unknown group fails before any clip is requested.
  SoundGroup& group = self->Group(soundGroupID);
  if (searchReuse) {
    if (SoundPlayer* playing = self->FindAdditivelySoundPlayer(audioNames, soundGroupID)) co_return playing;
  }
  std::vector<std::shared_ptr<Engine::AudioClip>> clips;
  try {
    for (const auto& name : audioNames) {
      auto loading = self->persistenceManager->GetAudioClip(name);
      std::shared_ptr<Engine::AudioClip> clip = co_await loading;
      clips.push_back(std::move(clip));
    }
  } catch (...) {
    // If the third of three clips fails to load, the two already loaded are released before the
    // error goes on to the caller.
    for (const auto& clip : clips) self->ReleaseClipFromMemory(clip);
    throw;
  }
  if (audioNames.empty()) co_return nullptr;
  SoundPlayer* player = group.PlaySound(audioNames, clips, *self->soundPlayerPool, properties, *self);
  // No player came back for the clips, so they are released here.
  if (!player) {
    for (const auto& clip : clips) self->ReleaseClipFromMemory(clip);
  }
  co_return player;
}

Engine::Task<SoundPlayer*> AudioService::AudioFadeIn(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                                     std::string soundGroupID, float time) {
  return FadeInAfterPlay(self_.lock(), std::move(audioName), soundPlayerProperties, std::move(soundGroupID), time);
}

// The fade starts once the sound has loaded and PlayAudio has returned its player, so loading is
// not counted in `time`. The task finishes after the fade, or at once with nullptr when there is
// no player.
Engine::Task<SoundPlayer*> AudioService::FadeInAfterPlay(std::shared_ptr<AudioService> self, std::string audioName,
                                                         SoundPlayerProperties properties, std::string soundGroupID,
                                                         float time) {
  auto playing = self->PlayAudio(std::move(audioName), properties, std::move(soundGroupID));
  SoundPlayer* player = co_await playing;
  if (!player) co_return nullptr;
  auto fading = player->FadeIn(time);
  co_await fading;
  co_return player;
}

Engine::Task<SoundPlayer*> AudioService::AudioFadeOut(std::string audioName, SoundPlayerProperties soundPlayerProperties,
                                                      std::string soundGroupID, float time, bool stopFadingOutSound) {
  return FadeOutAfterPlay(self_.lock(), std::move(audioName), soundPlayerProperties, std::move(soundGroupID), time,
                          stopFadingOutSound);
}

// A request that is not additive first looks for a player already running that name and fades it.
// When none is found, or the request is additive, a sound is started and then faded out.
Engine::Task<SoundPlayer*> AudioService::FadeOutAfterPlay(std::shared_ptr<AudioService> self, std::string audioName,
                                                          SoundPlayerProperties properties, std::string soundGroupID,
                                                          float time, bool stop) {
  auto playing = self->PlayAudio(std::move(audioName), properties, std::move(soundGroupID));
  SoundPlayer* player = co_await playing;
  if (!player) co_return nullptr;
  auto fading = player->FadeOut(time, stop);
  co_await fading;
  co_return player;
}

Engine::Task<SoundPlayer*> AudioService::AudioTransition(std::string soundGroupID, std::vector<std::string> audioNames,
                                                         std::vector<SoundPlayerProperties> toSoundPlayerProperties,
                                                         float fadeOutTime, float fadeInTime, bool crossFade,
                                                         bool stopFadingOutSound) {
  return Transition(self_.lock(), std::move(soundGroupID), std::move(audioNames), std::move(toSoundPlayerProperties),
                    fadeOutTime, fadeInTime, crossFade, stopFadingOutSound);
}

Engine::Task<SoundPlayer*> AudioService::Transition(std::shared_ptr<AudioService> self, std::string soundGroupID,
                                                    std::vector<std::string> audioNames,
                                                    std::vector<SoundPlayerProperties> properties, float fadeOutTime,
                                                    float fadeInTime, bool crossFade, bool stopFadingOutSound) {
  SoundGroup& group = self->Group(soundGroupID);
  // A disabled group gives nullptr before any clip is loaded or any old sound is touched.
  if (!group.GetSoundGroupProperties().Enabled()) co_return nullptr;
  auto playing = self->PlayAudio(audioNames, properties, soundGroupID);
  SoundPlayer* newPlayer = co_await playing;
  SoundPlayer* oldPlayer = nullptr;
  // The first unpaused player other than the new one counts as the old one. The comparison is
  // needed because the new player is itself among the group's playing sounds.
  for (SoundPlayer* player : group.PlayingSounds()) {
    if (player != newPlayer && !player->IsPaused()) {
      oldPlayer = player;
      break;
    }
  }
  if (oldPlayer) {
    // Just one old sound is faded. Other unpaused ones are stopped at once, and paused ones are
    // left as they are.
    for (SoundPlayer* player : group.PlayingSounds()) {
      if (player != oldPlayer && player != newPlayer && !player->IsPaused()) player->Stop();
    }
  }
  if (crossFade) {
    // Both fades run at the same time, so neither is awaited; the delay below covers their length
    // instead.
    if (oldPlayer) oldPlayer->FadeOut(fadeOutTime, stopFadingOutSound).Forget();
    if (newPlayer) newPlayer->FadeIn(fadeInTime).Forget();
    // The longer fade decides the wait: 0.5 seconds out and 1.5 seconds in give 1500 milliseconds.
    const int milliseconds = static_cast<int>(std::max(fadeOutTime, fadeInTime) * 1000.0f);
    auto waiting = Engine::Async::Delay(milliseconds, Engine::TimeDomain::Realtime);
    co_await waiting;
  } else {
    // One after the other: the same 0.5 and 1.5 seconds take about 2 seconds in all, and with no
    // old sound the fade-in begins straight away.
    if (oldPlayer) {
      auto fadingOut = oldPlayer->FadeOut(fadeOutTime, stopFadingOutSound);
      co_await fadingOut;
    }
    if (newPlayer) {
      auto fadingIn = newPlayer->FadeIn(fadeInTime);
      co_await fadingIn;
    }
  }
  co_return newPlayer;
}

void AudioService::MuteGroup(const std::string& soundGroupID, bool state) {
  auto found = soundGroups.find(soundGroupID);
  if (found == soundGroups.end()) throw std::out_of_range("[AudioService] Trying to mute a group that doesn't exist");
  SoundGroup& group = *found->second;
  // Muting is a volume of 0; unmuting goes back to the group's own PreviousVolume rather than to
  // the library's default.
  group.UpdateSoundGroupVolume(state ? 0.0f : group.GetSoundGroupProperties().PreviousVolume());
}

void AudioService::UpdateSoundGroupVolume(const std::string& soundGroupID, float volume) {
  Group(soundGroupID).UpdateSoundGroupVolume(volume);
}

void AudioService::EnableSoundGroup(const std::string& soundGroupID, bool status) {
  Group(soundGroupID).EnableSoundGroup(status);
}

void AudioService::PauseAllSounds(const std::string& soundGroupID) { Group(soundGroupID).PauseAllSounds(); }

void AudioService::UnPauseAllSounds(const std::string& soundGroupID) { Group(soundGroupID).UnPauseAllSounds(); }

void AudioService::ReleaseClipFromMemory(const std::shared_ptr<Engine::AudioClip>& audioClip) {
  persistenceManager->ReleaseClipFromMemory(audioClip);
}

void AudioService::StopAllSounds(const std::string& soundGroupID) { Group(soundGroupID).StopAllSounds(); }

void AudioService::StopSound(const std::string& soundGroupName, const std::string& soundName) {
  auto found = soundGroups.find(soundGroupName);
  if (found != soundGroups.end()) found->second->StopSound(soundName);
}

SoundGroupProperties& AudioService::GetSoundGroupProperties(const std::string& soundGroupID) {
  return Group(soundGroupID).GetSoundGroupProperties();
}

void AudioService::TransitionAudioSnapshot(const std::string& snapShotName, float transitionTime) {
  // A service without a mixer ends in the same exception as an unknown name.
  auto snapshot = audioMixer ? audioMixer->FindSnapshot(snapShotName) : nullptr;
  if (!snapshot) throw std::invalid_argument("[AudioService] The mixer has no snapshot '" + snapShotName + "'");
  snapshot->TransitionTo(transitionTime);
  snapshotHistory.push_back(snapShotName);
  // Drops the oldest name once the limit is passed: with a limit of 10, the eleventh entry pushes
  // out the first.
  if (static_cast<int>(snapshotHistory.size()) > snapshotHistorySize) snapshotHistory.erase(snapshotHistory.begin());
}

void AudioService::TransitionBackSnapshot(float transitionTime) {
  // The last entry is the latest snapshot and the one before it the target, so two are needed.
  // With a limit of 10, a history of Default, Boss goes to Default and becomes Default, Boss,
  // Default; another call then goes to Boss.
  if (snapshotHistory.size() > 1) {
    // A copy: the transition appends to the history the name is read from.
    const std::string previous = snapshotHistory[snapshotHistory.size() - 2];
    TransitionAudioSnapshot(previous, transitionTime);
    return;
  }
  logger->LogWarning(PackageLogTags::Audio, "There is no snapshot in snapshotHistory");
}

}  // namespace BrannicGames
