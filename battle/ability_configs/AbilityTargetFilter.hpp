#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// Which of the entities an ability entity finds count as hit, judged against the caster.
enum class AbilityTargetFilter : int32_t {
  CombatActionTargetOnly = 100,
  RelativeTeam = 200,
  Everything = 300,
};

ENGINE_ENUM_NAMES(AbilityTargetFilter, {AbilityTargetFilter::CombatActionTargetOnly, "CombatActionTargetOnly"},
                  {AbilityTargetFilter::RelativeTeam, "RelativeTeam"}, {AbilityTargetFilter::Everything, "Everything"});

}  // namespace Vantorel
