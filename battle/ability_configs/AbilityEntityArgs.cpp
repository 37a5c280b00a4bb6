/*
 * Fills the settings of a spawned ability entity from content and, as a separate step, repairs or
 * reports those that cannot work. Validate judges the values already in the fields, so it has to
 * follow Deserialize; AbilityConfig calls it for the EntitySpawn type alone.
 */
#include "battle/ability_configs/AbilityEntityArgs.hpp"

#include <cmath>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/debug/RgbaColorField.hpp"
#include "battle/effect_configs/detail/ConfigCheck.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

namespace {

// NaN and infinity fail the first test, so they are replaced just like negatives: -2 is reported
// and becomes 0, while 0 itself passes. The message is formatted before the value is overwritten,
// so it shows what the content held.
void CheckNonNegative(const Engine::FieldReader& fields, const char* name, float& value) {
  if (std::isfinite(value) && value >= 0.0f) return;
  Core::Effects::Detail::ReportConfigError(BrannicGames::GameLogTags::ABILITY, fields,
                                           Engine::Format("'{0}' must be 0 or more, not {1}; using 0", name, value));
  value = 0.0f;
}

}  // namespace

void AbilityEntityArgs::Deserialize(const Engine::FieldReader& fields) {
  const char* tag = BrannicGames::GameLogTags::ABILITY;
  Core::Effects::Detail::ReadSeconds(tag, fields, "warmupDurationInSeconds", warmupDurationInSeconds);
  fields.Read("spawn", spawn);
  fields.Read("movement", movement);
  fields.Read("speed", speed);
  fields.Read("lifetime", lifetime);
  Core::Effects::Detail::ReadSeconds(tag, fields, "duration", duration);
  fields.Read("ticksPerSecond", ticksPerSecond);
  fields.Read("hitCheck", hitCheck);
  fields.Read("hitCheckDiameter", hitCheckDiameter);
  fields.Read("targetFilter", targetFilter);
  fields.Read("relativeTeam", relativeTeam);
  fields.Read("debugBaseColor", debugBaseColor);
  fields.Read("debugHitColor", debugHitColor);
  fields.Read("debugBorderThickness", debugBorderThickness);
  fields.Read("debugMillisecondsToKeepAfterDestroy", debugMillisecondsToKeepAfterDestroy);
  fields.Read("debugHitFeedbackInMilliseconds", debugHitFeedbackInMilliseconds);
}

void AbilityEntityArgs::Validate(const Engine::FieldReader& fields) {
  // The overlap query refuses a negative or non-finite radius.
  CheckNonNegative(fields, "hitCheckDiameter", hitCheckDiameter);
  CheckNonNegative(fields, "speed", speed);
  // Written as a negated "above 0" because NaN would slip through a plain `<= 0` test. Unlike the
  // two settings above, the rate is only reported and keeps its value.
  if (lifetime == AbilityLifetimeType::Duration && !(std::isfinite(ticksPerSecond) && ticksPerSecond > 0.0f)) {
    Core::Effects::Detail::ReportConfigError(
        BrannicGames::GameLogTags::ABILITY, fields,
        Engine::Format("'ticksPerSecond' must be above 0, not {0}; the entity will test for hits once", ticksPerSecond));
  }
}

}  // namespace Vantorel
