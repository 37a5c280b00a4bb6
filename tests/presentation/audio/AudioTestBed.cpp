/*
 * Builds and tears down the surroundings the audio tests share: an engine host, a database in a
 * temporary folder and an audio service over a sound library. A test gets a library from
 * CodeLibrary or GameLibrary, passes it to Start, and then looks at the database rows, the write
 * queue or the log. Restart closes the lot and opens it again over the same database file, so a
 * later Start sees what was written before.
 */
#include "tests/presentation/audio/AudioTestBed.hpp"

#include <stdexcept>

#include "app_core/logger/LoggerConfig.hpp"
#include "presentation/audio/SoundConstants.hpp"

namespace Vantorel::Testing::Audio {

using BrannicGames::Configs::SoundConfig;
using BrannicGames::Configs::SoundEntry;
using BrannicGames::Configs::SoundLibrary;
using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;

AudioTestBed::AudioTestBed() { Open(); }

AudioTestBed::~AudioTestBed() {
  // The service and what holds it go before the scenes its players live in.
  ServiceLocator::GameServices::Clear();
  service.reset();
  provider.reset();
  host.reset();
}

void AudioTestBed::Open() {
  host = std::make_unique<Vantorel::Testing::EngineHost>();
  // The file lies in the bed's own folder, which Restart leaves alone, so a second Open finds the
  // same database.
  provider = std::make_shared<DatabaseProvider>("Data", (folder.Path() / "Data.db").string(), DataMigrationOptions::Ignore,
                                                false, MigrationVersions{"1.0.0", {}});
  logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig());
}

std::shared_ptr<SoundLibrary> AudioTestBed::CodeLibrary(std::vector<SoundConfig::SoundGroupInfo> extraGroups) {
  std::vector<SoundEntry> catalog;
  for (const char* name : {"sfx_button_click", "sfx_toggle_click", "sfx_ui_gacha_open"})
    catalog.push_back(SoundEntry{name, {name}, "sounds/clips/sfx"});
  for (const char* name : {"bgm_lobby", "bgm_gameplay_cards", "bgm_gameplay_battle"})
    catalog.push_back(SoundEntry{name, {name}, "sounds/clips/bgm"});
  std::vector<Engine::AudioMixer::GroupInfo> mixerGroups{{"BGM", "BGMVolume"}, {"SFX", "SFXVolume"}};
  std::vector<SoundConfig::SoundGroupInfo> groups{{"BGM", {}, true, "BGM", "BGMVolume", 1.0f, -80, 20},
                                                  {"SFX", {}, true, "SFX", "SFXVolume", 1.0f, -80, 20}};
  // The mixer group is described before the extra is moved from; after the move its names could be
  // gone.
  for (auto& extra : extraGroups) {
    mixerGroups.push_back({extra.MixerGroup(), extra.VolumeKey()});
    groups.push_back(std::move(extra));
  }
  // Muffled names a level for BGM alone and Default names none.
  auto mixer = Engine::AudioMixer::Make(std::move(mixerGroups), {{"Default", {}}, {"Muffled", {{"BGM", -10.0f}}},
                                                                 {"Silent", {{"BGM", -80.0f}, {"SFX", -80.0f}}}});
  return SoundLibrary::Make(std::move(catalog), std::move(groups), std::move(mixer));
}

std::shared_ptr<SoundLibrary> AudioTestBed::GameLibrary() {
  auto load = host->Content().LoadAssetAsync<SoundLibrary>(BrannicGames::SoundConstants::SoundLibraryAddress);
  host->StepFrame();
  return load.GetResult();
}

// A test that keeps the returned pointer keeps the service alive past Restart, which drops just
// the bed's share.
std::shared_ptr<BrannicGames::AudioService> AudioTestBed::Start(std::shared_ptr<SoundLibrary> library) {
  service = Await(BrannicGames::AudioService::Create(*provider, logger, std::move(library), "Default", 4, 10));
  return service;
}

size_t AudioTestBed::QueuedWrites() {
  // With no cached database the count is zero, so Restart then has nothing to wait for.
  const auto& database = provider->CachedDatabase();
  return database ? database->QueuedRequestCount() : 0;
}

void AudioTestBed::Restart() {
  // The queue has to be empty before the provider goes; a negative answer means it was not within
  // the limit of 100.
  if (host->StepUntil([&] { return QueuedWrites() == 0; }, 100) < 0)
    throw std::runtime_error("the database queue did not drain in time");
  service.reset();
  provider.reset();
  host.reset();
  Open();
}

bool AudioTestBed::NoLoadLeft(const std::string& address) {
  // Earlier lines are cleared so that a match can come from this release alone.
  log->Clear();
  host->Content().Release(address);
  return Logged("without a load to match it");
}

bool AudioTestBed::Logged(const std::string& text) const {
  for (const auto& message : const_cast<Engine::ScopedLogCapture&>(log)->Messages())
    if (message.find(text) != std::string::npos) return true;
  return false;
}

std::vector<BrannicGames::AudioDAO> AudioTestBed::Rows() {
  return Await(provider->GetDatabase(false)->GetTable<BrannicGames::AudioDAO>());
}

}  // namespace Vantorel::Testing::Audio
