// Designer-authored duration patterns: the leading eight bytes are the span in seconds, the rest
// the pattern, read by both formatters (the simple one, and the dynamic one, whose last entry is
// also read as a numeric pattern).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "persistence/time/formatting/TimeSpanDynamicDurationFormatter.hpp"
#include "persistence/time/formatting/TimeSpanSimpleFormatter.hpp"
#include "platform/text/FormatException.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace BrannicGames::EpochTime::TimeFormatting;
  FuzzedDataProvider input(data, size);
  const std::int64_t span = input.ConsumeIntegral<std::int64_t>();
  const std::int32_t threshold = input.ConsumeIntegral<std::int32_t>();
  const std::string pattern = input.ConsumeRemainingBytesAsString();

  TimeSpanSimpleFormatter simple;
  simple.timeDisplayFormat = pattern;
  try {
    simple.GetDisplayTime(span);
  } catch (const Engine::FormatException&) {
  }

  TimeSpanDynamicDurationFormatter dynamic;
  dynamic.formats = {{threshold, pattern}};
  try {
    dynamic.GetDisplayTime(span);
  } catch (const Engine::FormatException&) {
  }
  return 0;
}
