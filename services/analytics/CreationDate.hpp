#pragma once

#include <string>

namespace BrannicGames::Analytics {

// The day the game was first launched on this device, as "yyyyMMdd", kept in the device
// preferences under "qv_creation_date" and never changed once stored. Both the remote
// configuration (whose values may depend on it) and app analytics (which reports it) need it
// at start-up, and the remote configuration runs first: whichever asks first stores it.
class CreationDate {
 public:
  CreationDate() = delete;

  static constexpr const char* PreferenceKey = "qv_creation_date";

  // The stored date; on a first launch, today's local date, stored now. A store that fails (a
  // broken disk) is logged by the preferences; the date is still returned for this run.
  static std::string StoredOrToday();
  // Today's local date on the device clock as "yyyyMMdd", the same in every region.
  static std::string TodayText();
};

}  // namespace BrannicGames::Analytics
