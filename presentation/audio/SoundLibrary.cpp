/*
 * Fills a sound library either from content fields or from values handed over in code, and answers
 * two lookups on it: the mixer group that a group info names, and a random clip of a named sound.
 * Both ways of filling end in the same three fields, so the lookups work alike for either.
 */
#include "presentation/audio/SoundLibrary.hpp"

#include <stdexcept>

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/random/Random.hpp"

namespace BrannicGames::Configs {

void SoundEntry::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("Name", Name);
  fields.Read("SoundClipsNames", SoundClipsNames);
  fields.Read("BundleName", BundleName);
}

SoundConfig::SoundGroupInfo::SoundGroupInfo(std::string soundGroupID, std::vector<std::string> childGroupIds, bool enabled,
                                            std::string mixerGroup, std::string volumeKey, float defaultVolume,
                                            int32_t minDB, int32_t maxDB)
    : soundGroupID(std::move(soundGroupID)),
      childGroupIds(std::move(childGroupIds)),
      enabled(enabled),
      mixerGroup(std::move(mixerGroup)),
      volumeKey(std::move(volumeKey)),
      defaultVolume(defaultVolume),
      minDB(minDB),
      maxDB(maxDB) {}

// These keys start in lower case, unlike those of SoundEntry and SoundLibrary, and have to match
// the authored data.
void SoundConfig::SoundGroupInfo::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("soundGroupID", soundGroupID);
  fields.Read("childGroupIds", childGroupIds);
  fields.Read("enabled", enabled);
  fields.Read("mixerGroup", mixerGroup);
  fields.Read("volumeKey", volumeKey);
  fields.Read("defaultVolume", defaultVolume);
  fields.Read("minDB", minDB);
  fields.Read("maxDB", maxDB);
}

std::shared_ptr<SoundLibrary> SoundLibrary::Make(std::vector<SoundEntry> catalog,
                                                 std::vector<SoundConfig::SoundGroupInfo> groups,
                                                 std::shared_ptr<Engine::AudioMixer> mixer) {
  auto library = std::make_shared<SoundLibrary>();
  library->soundCatalog = std::move(catalog);
  library->soundGroupInfos = std::move(groups);
  library->audioMixer = std::move(mixer);
  return library;
}

// Also null when the library has no mixer at all, so a caller has to allow for both cases.
std::shared_ptr<Engine::AudioMixerGroup> SoundLibrary::MixerGroupOf(const SoundConfig::SoundGroupInfo& info) const {
  return audioMixer ? audioMixer->FindGroup(info.MixerGroup()) : nullptr;
}

// The name is taken by value so that it lives in the coroutine's own frame and no caller's string
// has to outlast the load.
Engine::Task<std::shared_ptr<Engine::AudioClip>> SoundLibrary::LoadRandomAudioClipWithName(std::string desiredSound) const {
  const SoundEntry* entry = nullptr;
  // The first entry with the name wins; a later duplicate is never reached.
  for (const auto& candidate : soundCatalog) {
    if (candidate.Name == desiredSound) {
      entry = &candidate;
      break;
    }
  }
  if (!entry) throw std::out_of_range("The sound '" + desiredSound + "' is not in the sound library");
  if (entry->SoundClipsNames.empty()) throw std::out_of_range("The sound '" + desiredSound + "' has no clips");
  // The index is used unchecked below, so this relies on Range leaving out its upper bound: three
  // clips must give 0, 1 or 2. The empty list is refused first because it has no valid index.
  const int index = Engine::Random::Range(0, static_cast<int>(entry->SoundClipsNames.size()));
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("No content database is running to load the sound '" + desiredSound + "'");
  // For example "sounds/clips/sfx" and "sfx_button_click" give
  // "sounds/clips/sfx/sfx_button_click".
  const std::string address = entry->BundleName + "/" + entry->SoundClipsNames[static_cast<size_t>(index)];
  auto loading = content->LoadAssetAsync<Engine::AudioClip>(address);
  std::shared_ptr<Engine::AudioClip> clip = co_await loading;
  co_return clip;
}

void SoundLibrary::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("SoundCatalog", soundCatalog);
  fields.Read("SoundGroupInfos", soundGroupInfos);
  fields.Read("AudioMixer", audioMixer);
}

}  // namespace BrannicGames::Configs
