// The server's date header ("X-Brannic-ISO-Date"), as the online clock reads it from a status
// answer. A date it accepts must be the date the text spells.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persistence/time/ServerTimeExchange.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

// "yyyy-MM-ddTHH:mm:ssZ" of a date-time, written independently of the parser.
std::string IsoText(BrannicGames::Database::DateTime value) {
  auto seconds = std::chrono::floor<std::chrono::seconds>(value);
  auto day = std::chrono::floor<std::chrono::days>(seconds);
  std::chrono::year_month_day date(day);
  std::chrono::hh_mm_ss time(seconds - day);
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Vantorel::Fuzz::AsText(data, size);
  auto date = BrannicGames::EpochTime::ServerTimeExchange::ParseServerDate(text);
  if (date && IsoText(*date) != text) {
    std::fprintf(stderr, "'%.*s' was read as %s\n", static_cast<int>(text.size()), text.data(), IsoText(*date).c_str());
    std::abort();
  }
  return 0;
}
