#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "platform/log/Log.hpp"
#include "presentation/audio/AudioService.hpp"
#include "presentation/audio/SoundLibrary.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Audio {

// The game's content on a manual clock, a database in a temporary folder, and the audio service
// made over a library: the game's own, or one made in code (groups "BGM" and "SFX" from -80 to
// 20 dB over the game's clips, and whatever a test adds).
class AudioTestBed {
 public:
  AudioTestBed();
  ~AudioTestBed();

  static std::shared_ptr<BrannicGames::Configs::SoundLibrary> CodeLibrary(
      std::vector<BrannicGames::Configs::SoundConfig::SoundGroupInfo> extraGroups = {});
  std::shared_ptr<BrannicGames::Configs::SoundLibrary> GameLibrary();

  // Creates the service (a pool of 4, a history of 10, "Default" first) and waits for it.
  std::shared_ptr<BrannicGames::AudioService> Start(std::shared_ptr<BrannicGames::Configs::SoundLibrary> library);
  // Lets the database write what was queued; the service and its players go first.
  void Restart();
  std::vector<BrannicGames::AudioDAO> Rows();
  size_t QueuedWrites();
  // Whether every load of the clip at the address was released (asks the content database by
  // releasing once more, so call it last).
  bool NoLoadLeft(const std::string& address);
  // Whether a log line contains the text.
  bool Logged(const std::string& text) const;

  // Runs a play request to its end; the player (or null).
  template <class Task>
  auto Await(Task task) {
    host->StepUntil([&] { return task.IsCompleted(); }, 600);
    return task.GetResult();
  }

  Vantorel::Testing::ScopedGameServices services;
  Engine::ScopedLogCapture log;
  Vantorel::Testing::TempFolder folder;
  std::unique_ptr<Vantorel::Testing::EngineHost> host;
  std::shared_ptr<BrannicGames::Database::DatabaseProvider> provider;
  std::shared_ptr<BrannicGames::Logger> logger;
  std::shared_ptr<BrannicGames::AudioService> service;

 private:
  void Open();
};

}  // namespace Vantorel::Testing::Audio
