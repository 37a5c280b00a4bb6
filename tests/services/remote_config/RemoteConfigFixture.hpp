#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "platform/async/Task.hpp"
#include "platform/log/Log.hpp"
#include "platform/sdk/remote_config/FirebaseRemoteConfigSdk.hpp"
#include "services/remote_config/RemoteConfig.hpp"
#include "tests/services/remote_config/RemoteConfigServer.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {

// The remote configuration over the game's content, a loopback server, the network stand-in and
// a manual clock. Frames are 0.125 s, so the time-out's 10 s are exactly 80 of them. The
// creation-date preference exists (a later launch) unless a test deletes it.
class RemoteConfigFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.125;

  RemoteConfigFixture();
  ~RemoteConfigFixture() override;

  // A facade whose service fetches from `url` (empty: no remote configuration here).
  BrannicGames::Firebase::RemoteConfig& MakeRemote(const std::string& url);
  BrannicGames::Firebase::RemoteConfig& MakeRemoteOnServer() { return MakeRemote(server.Url()); }
  // Initialize, kept so its task is observed.
  void StartInitialize();
  // Waits for the fetch's worker, then steps the frame that takes its completion.
  void FinishFetch();
  bool IsInitialized() { return remote->Initialized().IsCompleted(); }

  // The lines of the remote configuration (tag and engine-log error), in order, without tag.
  std::vector<std::string> RemoteConfigLines();
  size_t CountLine(const std::string& line);

  TempFolder data;
  Engine::ScopedLogCapture log;
  EngineHost host;
  RemoteConfigServer server;
  std::shared_ptr<BrannicGames::ILogger> logger;
  std::shared_ptr<Engine::Sdk::FirebaseRemoteConfigSdk> service;
  std::unique_ptr<BrannicGames::Firebase::RemoteConfig> remote;
  Engine::Task<void> initialize;
};

// A valid remote answer that differs from every shipped default it names.
std::string ValidRemoteAnswer();

}  // namespace Vantorel::Testing
