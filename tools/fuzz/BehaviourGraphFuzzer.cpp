// A behaviour graph from its stored JSON text, read and built as a unit's AI builds it: the
// game's unit tasks registered, the unit and AI entries of the extra data present but empty (a
// graph is built before it runs, and building must not need them).

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "battle/ai/tasks/UnitTasks.hpp"
#include "battle/graph/BehaviourGraph.hpp"
#include "battle/graph/GraphContainer.hpp"
#include "battle/graph/NotImplementedException.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/ai/IAI.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

using AIParams = Constants::GameConstants::AIParams;

Vantorel::ExtraDataDictionary EmptyUnitData() {
  Vantorel::ExtraDataDictionary extraData;
  extraData[AIParams::UnitComponentKey] = static_cast<Vantorel::Core::Units::BoardUnit*>(nullptr);
  extraData[AIParams::UnitAI] = static_cast<Vantorel::Core::Units::AI::IAI*>(nullptr);
  return extraData;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Vantorel::Fuzz::SilenceLog();
  Vantorel::Core::Units::AI::Tasks::RegisterUnitTasks();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Vantorel::GraphContainer container;
  try {
    // Every check a graph asset gets when it loads.
    container = Vantorel::GraphContainer::Load(Vantorel::Fuzz::AsText(data, size));
  } catch (const std::invalid_argument&) {
    return 0;  // refused as malformed, saying where
  }
  // What the game writes back it must read again.
  Vantorel::GraphContainer::FromJson(container.ToJson());
  static const Vantorel::ExtraDataDictionary extraData = EmptyUnitData();
  try {
    Vantorel::BehaviourGraph graph(container, extraData);
  } catch (const std::invalid_argument&) {
    // A graph that cannot be built is refused naming the node. The unit tasks raise nothing
    // else with this extra data.
  } catch (const Vantorel::NotImplementedException&) {
    // A field value of a kind the stored form has no reading for ("Type not implemented").
  }
  return 0;
}
