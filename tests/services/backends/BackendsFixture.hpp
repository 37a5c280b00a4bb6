#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {

// A fresh device for the outside-service back-ends: a manual-clock engine, a temp data folder
// for the device preferences, a captured log, and every SDK stand-in and shared one-shot state
// as at a new app run.
class BackendsFixture : public ::testing::Test {
 protected:
  BackendsFixture();
  ~BackendsFixture() override;

  // Seconds as whole frames of the fixed step.
  void StepSeconds(double seconds);
  bool Logged(const std::string& line) { return log->Contains(line); }
  bool AnyLineContains(const std::string& text);

  TempFolder folder;
  Engine::ScopedLogCapture log;
  EngineHost host;
  std::shared_ptr<BrannicGames::ILogger> logger;

 private:
  static void ResetOutsideServices();
};

}  // namespace Vantorel::Testing
