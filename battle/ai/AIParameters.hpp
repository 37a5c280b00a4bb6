#pragma once

#include <memory>

#include "battle/units/ai/IAI.hpp"
#include "platform/core/Ref.hpp"

namespace Engine {
class NavMeshAgent;
}

namespace Vantorel::CoreGameplay {

// What SetupAI was given: the unit, its navigation agent, its actions, the graph it runs and
// the extra pairs handed to the graph's tasks besides the unit and the AI. The unit and the
// agent are weak handles: the AI never keeps them alive, and reads them as absent once gone.
struct AIParameters {
  Engine::Ref<Core::Units::BoardUnit> boardUnit;
  Engine::Ref<Engine::NavMeshAgent> agent;
  std::shared_ptr<Core::CombatActions::CombatActionController> combatActionController;
  std::shared_ptr<const GraphContainer> behaviourGraphContainer;
  Core::Units::AI::IAI::ExtraDataPairs insertAsExtraData;
};

}  // namespace Vantorel::CoreGameplay
