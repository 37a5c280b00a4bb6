/*
 * Reads one effect description from content and turns it into a running effect through an
 * installed factory function. Deserialize loads every settings block, then checks the chosen kind
 * and reports values that cannot work, without changing them. GetEffect passes the whole
 * description to the factory, which SetFactory must have installed first. The factory slot is
 * shared by the whole program.
 */
#include "battle/effect_configs/EffectArgs.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app_core/logger/GameLogTags.hpp"
#include "battle/effect_configs/detail/ConfigCheck.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel::Core::Effects {

namespace {

// The static inside the function is created on first use, so SetFactory works even when called
// during another file's static initialisation.
EffectArgs::Factory& InstalledFactory() {
  static EffectArgs::Factory factory = nullptr;
  return factory;
}

}  // namespace

// A later call replaces the factory; passing null makes GetEffect throw again.
void EffectArgs::SetFactory(Factory factory) { InstalledFactory() = factory; }

std::shared_ptr<Effect> EffectArgs::GetEffect() const {
  const Factory factory = InstalledFactory();
  if (!factory) {
    throw std::logic_error("An effect cannot be made before the effect types are registered (RegisterEffectTypes)");
  }
  return factory(*this);
}

void EffectArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("effectType", effectType);
  // Only the block of the chosen kind is used, but every block is read so that none of them is
  // reported as an unknown field.
  fields.Read("attributeEffectArgs", attributeEffectArgs);
  fields.Read("timedAttributeEffectArgs", timedAttributeEffectArgs);
  fields.Read("recurringAttributeEffectArgs", recurringAttributeEffectArgs);
  fields.Read("statusEffectArgs", statusEffectArgs);
  switch (effectType) {
    case EffectType::AttributeEffect:
    case EffectType::TimedAttributeEffect:
      return;
    case EffectType::RecurringAttributeEffect: {
      const float rate = recurringAttributeEffectArgs.ticksPerSecond;
      // Written as a negation so that NaN, for which every comparison is false, lands here
      // together with infinity, 0 and negative rates.
      if (!(std::isfinite(rate) && rate > 0.0f)) {
        // A rate of 0 would make the tick endless.
        Detail::ReportConfigError(BrannicGames::GameLogTags::EFFECT, fields,
                                  Engine::Format("'ticksPerSecond' must be above 0, not {0}; the effect will tick once", rate));
      } else if (rate > 1000.0f) {
        // 1000 ticks per second are 1 ms apart; 2000 would need 0.5 ms, less than a whole
        // millisecond.
        Detail::ReportConfigError(
            BrannicGames::GameLogTags::EFFECT, fields,
            Engine::Format("'ticksPerSecond' must be 1000 or less, not {0}; the effect will tick every millisecond", rate));
      }
      return;
    }
    case EffectType::StatusEffect:
      // A missing configuration is reported but not refused, so statusEffect can still be null
      // after reading and users of it must check.
      if (!statusEffectArgs.statusEffect) {
        Detail::ReportConfigError(BrannicGames::GameLogTags::EFFECT, fields,
                                  "'statusEffectArgs' names no status effect configuration; the status does nothing");
      }
      return;
  }
  // Each case above returns, so only a number outside the enumerators gets here. It is printed as
  // a number because it has no name.
  Detail::ReportConfigError(BrannicGames::GameLogTags::EFFECT, fields,
                            "'effectType' " + std::to_string(static_cast<int>(effectType)) +
                                " is not an effect type; the ability leaves this effect out");
}

}  // namespace Vantorel::Core::Effects
