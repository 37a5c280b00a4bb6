/*
 * Fixes the first launch day in the preferences: the first call stores today's date, and later
 * calls return the stored text unchanged, whatever the clock then says.
 */
#include "services/analytics/CreationDate.hpp"

#include <array>
#include <chrono>
#include <cstdio>

#include "platform/net/DeviceClock.hpp"
#include "platform/storage/Preferences.hpp"

namespace BrannicGames::Analytics {

std::string CreationDate::StoredOrToday() {
  if (Engine::Preferences::HasKey(PreferenceKey)) return Engine::Preferences::GetString(PreferenceKey);
  std::string today = TodayText();
  Engine::Preferences::SetString(PreferenceKey, today);
  return today;
}

std::string CreationDate::TodayText() {
  const auto today = std::chrono::floor<std::chrono::days>(Engine::DeviceClock::LocalNow());
  const std::chrono::year_month_day date{today};
  std::array<char, 16> text{};
  // Zero padding keeps month and day at two digits, so March is written "03" and the text stays
  // eight characters long.
  std::snprintf(text.data(), text.size(), "%04d%02u%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text.data();
}

}  // namespace BrannicGames::Analytics
