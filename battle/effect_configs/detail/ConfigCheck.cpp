/*
 * Shared helpers for reading effect settings: one logs a problem with its place in the content,
 * the other reads seconds and repairs bad ones.
 */
#include "battle/effect_configs/detail/ConfigCheck.hpp"

#include <cmath>

#include "battle/locator/BattleServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Effects::Detail {

void ReportConfigError(const char* tag, const Engine::FieldReader& fields, const std::string& message) {
  BattleServices::Logger()->LogError(tag, fields.Where() + ": " + message);
}

void ReadSeconds(const char* tag, const Engine::FieldReader& fields, std::string_view name, float& seconds) {
  // When nothing was read, the caller's value stays as it was, unchecked.
  if (!fields.Read(name, seconds)) return;
  if (std::isfinite(seconds) && seconds >= 0.0f) return;
  ReportConfigError(tag, fields,
                    Engine::Format("'{0}' must be a number of seconds of 0 or more, not {1}; using 0", name, seconds));
  // Reset only after the report, which quotes the bad value.
  seconds = 0.0f;
}

}  // namespace Vantorel::Core::Effects::Detail
