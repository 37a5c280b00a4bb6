#include "persistence/time/OfflineUnixTimestampProvider.hpp"

#include "persistence/time/UnixTimestampExtension.hpp"
#include "platform/net/DeviceClock.hpp"

namespace BrannicGames::EpochTime {

Engine::Task<std::optional<int64_t>> OfflineUnixTimestampProvider::NowOrNull(int) {
  return Engine::Tasks::FromResult(std::optional<int64_t>(Now()));
}

int64_t OfflineUnixTimestampProvider::Now() {
  auto now = std::chrono::time_point_cast<Database::DateTimeTicks>(Engine::DeviceClock::Current().UtcNow());
  return UnixTimestampExtension::ToUnixTimestamp(now);
}

}  // namespace BrannicGames::EpochTime
