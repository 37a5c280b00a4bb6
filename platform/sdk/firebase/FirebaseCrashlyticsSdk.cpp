/*
 * Keeps the texts sent to crash reporting in three in-memory lists and hands out copies of them.
 * Each sending method stores its text under one shared mutex, lets go of the mutex, and only then
 * writes an engine log line. That order matters because the engine's log may call back in here.
 */
#include "platform/sdk/firebase/FirebaseCrashlyticsSdk.hpp"

#include <mutex>

#include "platform/log/Log.hpp"

namespace Engine::Sdk {
namespace {

struct Recorded {
  std::mutex mutex;
  std::vector<std::string> logs;
  std::vector<std::string> nonFatals;
  std::vector<std::string> userIds;
};

Recorded& State() {
  static Recorded state;
  return state;
}

// The member pointer picks the list, so the three senders share this locking. The lock ends on
// return: std::mutex is not recursive, so logging under it could deadlock.
void Keep(std::vector<std::string> Recorded::*list, std::string_view text) {
  std::lock_guard lock(State().mutex);
  (State().*list).emplace_back(text);
}

std::vector<std::string> Read(std::vector<std::string> Recorded::*list) {
  std::lock_guard lock(State().mutex);
  // The copy is made before the lock is released.
  return State().*list;
}

}  // namespace

void FirebaseCrashlyticsSdk::Log(std::string_view message) {
  Keep(&Recorded::logs, message);
  Engine::Log::Info("[CrashReportingSdk] Log");
}

void FirebaseCrashlyticsSdk::LogException(std::string_view message) {
  Keep(&Recorded::nonFatals, message);
  Engine::Log::Info("[CrashReportingSdk] LogException");
}

void FirebaseCrashlyticsSdk::SetUserId(std::string_view userId) {
  Keep(&Recorded::userIds, userId);
  Engine::Log::Info("[CrashReportingSdk] SetUserId");
}

std::vector<std::string> FirebaseCrashlyticsSdk::Logs() { return Read(&Recorded::logs); }
std::vector<std::string> FirebaseCrashlyticsSdk::NonFatals() { return Read(&Recorded::nonFatals); }
std::vector<std::string> FirebaseCrashlyticsSdk::UserIds() { return Read(&Recorded::userIds); }

void FirebaseCrashlyticsSdk::Reset() {
  std::lock_guard lock(State().mutex);
  State().logs.clear();
  State().nonFatals.clear();
  State().userIds.clear();
}

}  // namespace Engine::Sdk
