/*
 * Runs persistent data, a frame loop and a settable clock together, and imitates a new session by
 * draining the database queue, dropping the data and its provider, and opening the same path
 * again.
 */
#include "tests/time/support/TimeTestBed.hpp"

#include "platform/loop/Time.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"

namespace Vantorel::Testing {

TimeTestBed::TimeTestBed(int64_t deviceUnixSeconds) : deviceClock_(deviceUnixSeconds) {
  host_.Loop().AddHook(Engine::FramePhase::Update, [this] {
    if (clockFollowsFrames_)
      deviceClock_.Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(Engine::Time::unscaledDeltaTime())));
  });
  Open();
}

TimeTestBed::~TimeTestBed() {
  // The data goes before the provider it was created from, here and in Restart.
  data_.reset();
  provider_.reset();
}

void TimeTestBed::Open() {
  provider_ = std::make_unique<BrannicGames::Database::DatabaseProvider>(
      "Data", DbPath(), BrannicGames::Database::DataMigrationOptions::Ignore, false,
      BrannicGames::Database::MigrationVersions{"1.0.0", {}});
  data_ = Await(BrannicGames::PersistentData::Create(*provider_));
}

void TimeTestBed::Flush() {
  bool follows = clockFollowsFrames_;
  // Holds the device clock still, so the frames spent draining do not count as elapsed time.
  clockFollowsFrames_ = false;
  const auto& database = provider_->CachedDatabase();
  if (database && host_.StepUntil([&] { return database->QueuedRequestCount() == 0; }, 600) < 0)
    throw std::runtime_error("the database queue did not drain");
  clockFollowsFrames_ = follows;
}

void TimeTestBed::Restart() {
  // Must come first, as it needs the provider that is dropped below.
  Flush();
  data_.reset();
  provider_.reset();
  Open();
}

int TimeTestBed::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  return StepFramesWithHttp(host_, Engine::HttpClient::Default(), predicate, maxFrames);
}

void TimeTestBed::StepSeconds(double seconds) {
  // The predicate never holds, so the full count runs; adding 0.5 rounds to the nearest frame.
  StepUntil([] { return false; }, static_cast<int>(seconds / EngineHost::kFrame60 + 0.5));
}

}  // namespace Vantorel::Testing
