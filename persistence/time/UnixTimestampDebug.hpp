#pragma once

#include <cstdint>
#include <string>

namespace BrannicGames::EpochTime {

// A debug offset for timestamps, kept in the device's preferences. It is stored and loaded,
// but no provider applies it.
class UnixTimestampDebug {
 public:
  UnixTimestampDebug() = delete;

  static inline const std::string PersistKey = "TIMESTAMP_DEBUG_OFFSET";

  // 0 unless loaded or set. Reading it loads the stored value the first time.
  static int64_t DebugOffset();

  // Reads the stored offset (decimal, whatever the device's locale). Runs by itself when the
  // class is first used; a stored text that is not an integer is ignored with a warning.
  static void LoadPersistDebug();
  static void SetDebugOffset(int64_t offset);
  // Saturates instead of wrapping around.
  static void AddDebugOffset(int64_t offset);
  static void SavePersistDebug();
  // Leaves the timestamp as it is.
  static void ApplyDebugOffsetIfCould(int64_t& epoch);
};

}  // namespace BrannicGames::EpochTime
