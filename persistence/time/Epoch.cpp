#include "persistence/time/Epoch.hpp"

#include <limits>
#include <stdexcept>

#include "persistence/time/OfflineUnixTimestampProvider.hpp"
#include "persistence/time/UnixTimestampExtension.hpp"

namespace BrannicGames::EpochTime {
namespace {
OfflineUnixTimestampProvider& Provider() {
  static OfflineUnixTimestampProvider provider;
  return provider;
}
}  // namespace

int64_t Epoch::Now() { return Provider().Now(); }

Database::DateTime Epoch::ToDateTimeUtc(int64_t epoch) { return UnixTimestampExtension::ToDateTimeUtc(epoch); }

Database::DateTimeTicks Epoch::ToSpan(int64_t epochSpan) {
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / 10'000'000;
  if (epochSpan > limit || epochSpan < -limit) throw std::overflow_error("Epoch span is too long for a duration");
  return std::chrono::duration_cast<Database::DateTimeTicks>(std::chrono::seconds(epochSpan));
}

int64_t Epoch::ToEpoch(Database::DateTime dateTime) { return UnixTimestampExtension::ToUnixTimestamp(dateTime); }

int64_t Epoch::ToEpoch(LocalDateTime dateTime) { return UnixTimestampExtension::ToUnixTimestamp(dateTime); }

}  // namespace BrannicGames::EpochTime
