/*
 * Keeps one process-wide offset in memory and mirrors it in the preferences as decimal text.
 * Reading, changing and saving the offset first run a load that happens once per process; setting
 * and adding then write the result back at once.
 */
#include "persistence/time/UnixTimestampDebug.hpp"

#include <charconv>
#include <limits>
#include <mutex>
#include <string_view>

#include "platform/log/Log.hpp"
#include "platform/storage/Preferences.hpp"

namespace BrannicGames::EpochTime {
namespace {

int64_t& Offset() {
  static int64_t offset = 0;
  return offset;
}

void EnsureLoaded() {
  static std::once_flag once;
  // LoadPersistDebug must not call EnsureLoaded itself: entering call_once again on the same flag
  // from inside its own callable would deadlock.
  std::call_once(once, [] { UnixTimestampDebug::LoadPersistDebug(); });
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

int64_t UnixTimestampDebug::DebugOffset() {
  EnsureLoaded();
  return Offset();
}

void UnixTimestampDebug::LoadPersistDebug() {
  if (!Engine::Preferences::HasKey(PersistKey)) return;
  std::string stored = Engine::Preferences::GetString(PersistKey);
  std::string_view text = TrimSpaces(stored);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end is compared as well:
  // "12abc" parses as 12 but is refused. The offset then keeps its value.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    Engine::Log::Warning("Ignoring the stored " + PersistKey + " '" + stored + "': it is not an integer");
    return;
  }
  Offset() = value;
}

void UnixTimestampDebug::SetDebugOffset(int64_t offset) {
  // Without this, the first load would run inside SavePersistDebug and put the stored value over
  // the new offset.
  EnsureLoaded();
  Offset() = offset;
  SavePersistDebug();
}

void UnixTimestampDebug::AddDebugOffset(int64_t offset) {
  EnsureLoaded();
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the sign of the argument picks
  // the limit.
  if (__builtin_add_overflow(Offset(), offset, &sum))
    sum = offset > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  Offset() = sum;
  SavePersistDebug();
}

void UnixTimestampDebug::SavePersistDebug() {
  EnsureLoaded();
  Engine::Preferences::SetString(PersistKey, std::to_string(Offset()));
}

void UnixTimestampDebug::ApplyDebugOffsetIfCould(int64_t&) {}

}  // namespace BrannicGames::EpochTime
