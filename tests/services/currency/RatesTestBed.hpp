#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "tests/services/analytics/AnalyticsTestSupport.hpp"
#include "tests/services/currency/StaticFileHost.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing {

// What the rate tables and the revenue need around them: the static file host on a loopback
// port (the setting points at it for the test), a device clock the test moves, a frame loop,
// the key-value data on a database file that can be reopened as the next launch finds it, and
// the game's logger over a capture of the engine log.
class RatesTestBed : public AnalyticsLogFixture {
 public:
  static constexpr const char* RatesPath = "/Public/exchange_rates.json";
  static constexpr const char* TaxPath = "/Public/tax_rates.json";
  static constexpr int64_t StartSeconds = 1'700'000'000;

  RatesTestBed();
  ~RatesTestBed();
  RatesTestBed(const RatesTestBed&) = delete;
  RatesTestBed& operator=(const RatesTestBed&) = delete;

  StaticFileHost& Host() { return files_; }
  EngineHost& Frames() { return engine_; }
  Engine::ManualDeviceClock& DeviceClock() { return deviceClock_; }
  Engine::HttpClient& Client() { return client_; }
  std::shared_ptr<BrannicGames::IPersistentData> Data() { return data_; }

  // Writes what is queued, then opens the file anew as the next launch.
  void Restart();
  // Steps frames, letting HTTP answers arrive before each, until the predicate holds; throws
  // when it does not within maxFrames.
  void StepUntil(const std::function<bool()>& predicate, int maxFrames = 600);
  template <class T>
  auto Await(const ::Engine::Task<T>& task, int maxFrames = 600) {
    StepUntil([&] { return task.IsCompleted(); }, maxFrames);
    return task.GetResult();
  }

 private:
  void Open();

  StaticFileHost files_;
  std::string previousBaseUrl_;
  TempFolder folder_;
  ::Engine::ManualDeviceClock deviceClock_{StartSeconds};
  ::Engine::ScopedDeviceClock scopedClock_{deviceClock_};
  EngineHost engine_;
  ::Engine::HttpClient client_;
  std::unique_ptr<BrannicGames::Database::DatabaseProvider> provider_;
  std::shared_ptr<BrannicGames::PersistentData> data_;
};

}  // namespace Vantorel::Testing
