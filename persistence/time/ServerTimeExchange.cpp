/*
 * Builds the two status requests and reads the date out of the answer's header. The host is looked
 * up whenever a request is built, so a changed setting affects later requests but not those
 * already made. Parsing checks the shape of the text, then its digits, then the ranges, and does
 * calendar arithmetic only on values that passed.
 */
#include "persistence/time/ServerTimeExchange.hpp"

#include <chrono>

#include "persistence/time/ServerTimeSettings.hpp"

namespace BrannicGames::EpochTime {
namespace {

// Reads exactly count digits, so a sign or a space gives none. There is no bounds check: the
// caller makes sure that at + count lies within the text. "07" goes 0, then 0 * 10 + 7 = 7.
std::optional<int> ReadDigits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string ResourceStatusUrl() { return ServerTimeSettings::BackendHost() + ServerTimeExchange::ResourceStatusPath; }

}  // namespace

Engine::HttpRequest ServerTimeExchange::AsyncRequest(int timeOutInSeconds) {
  Engine::HttpRequest request;
  request.url = ResourceStatusUrl();
  request.timeout = std::chrono::seconds(timeOutInSeconds);
  return request;
}

Engine::HttpRequest ServerTimeExchange::BlockingRequest() {
  Engine::HttpRequest request;
  request.url = ResourceStatusUrl();
  request.headers = {
      {"Accept", "application/json"},
      {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
      {"Content-Type", "application/x-www-form-urlencoded"},
  };
  request.timeout = BlockingTimeout;
  return request;
}

std::optional<Database::DateTime> ServerTimeExchange::ParseServerDate(std::string_view text) {
  // 0123456789012345678 9
  // yyyy-MM-ddTHH:mm:ssZ
  if (text.size() != 20) return std::nullopt;
  // The length check above is what makes these fixed indexes valid.
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z')
    return std::nullopt;
  auto year = ReadDigits(text, 0, 4);
  auto month = ReadDigits(text, 5, 2);
  auto day = ReadDigits(text, 8, 2);
  auto hour = ReadDigits(text, 11, 2);
  auto minute = ReadDigits(text, 14, 2);
  auto second = ReadDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // A leap second written as 60 is refused too.
  if (*year < 1 || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                   std::chrono::day(static_cast<unsigned>(*day))};
  // Catches months outside 1 to 12 and days the month lacks: 2023-02-29 gives none, 2024-02-29
  // passes.
  if (!date.ok()) return std::nullopt;
  // For 1970-01-02T00:00:05Z this is one day plus 5 s, 86405 s after the epoch.
  auto instant = std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
                 std::chrono::seconds(*second);
  return std::chrono::time_point_cast<Database::DateTimeTicks>(instant);
}

}  // namespace BrannicGames::EpochTime
