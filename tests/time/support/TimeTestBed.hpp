#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/time/support/TestLogger.hpp"

namespace Vantorel::Testing {

// A frame loop, a device clock the test drives, and the key-value data on a database file in
// a temp folder that can be restarted as the next session would find it.
class TimeTestBed {
 public:
  explicit TimeTestBed(int64_t deviceUnixSeconds = 1000);
  ~TimeTestBed();
  TimeTestBed(const TimeTestBed&) = delete;
  TimeTestBed& operator=(const TimeTestBed&) = delete;

  EngineHost& Host() { return host_; }
  Engine::ManualDeviceClock& DeviceClock() { return deviceClock_; }
  std::shared_ptr<BrannicGames::IPersistentData> Data() { return data_; }
  // The database of this session (the one the key-value data uses).
  std::shared_ptr<BrannicGames::Database::IDatabase> Database() { return provider_->GetDatabase(); }
  std::shared_ptr<TestLogger> Logger() { return logger_; }
  std::string DbPath() const { return folder_ / "Data.db"; }

  // The device clock follows the frames' unscaled deltas, as real time would.
  void SetDeviceClockFollowsFrames(bool follows) { clockFollowsFrames_ = follows; }

  // Writes what is queued to the file, then opens the file anew as the next session.
  void Restart();

  // Steps frames (HTTP answers handed back before each) until the predicate holds; returns
  // the frames stepped or -1.
  int StepUntil(const std::function<bool()>& predicate, int maxFrames);
  void StepSeconds(double seconds);

  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 600) {
    if (StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    return task.GetResult();
  }

 private:
  void Open();
  void Flush();

  TempFolder folder_;
  Engine::ManualDeviceClock deviceClock_;
  Engine::ScopedDeviceClock scopedClock_{deviceClock_};
  EngineHost host_;
  bool clockFollowsFrames_ = false;
  std::shared_ptr<TestLogger> logger_ = std::make_shared<TestLogger>();
  std::unique_ptr<BrannicGames::Database::DatabaseProvider> provider_;
  std::shared_ptr<BrannicGames::PersistentData> data_;
};

}  // namespace Vantorel::Testing
