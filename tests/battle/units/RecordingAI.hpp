#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/graph/GraphContainer.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/CombatActionController.hpp"
#include "battle/units/ai/IAI.hpp"
#include "platform/navigation/NavMeshAgent.hpp"

namespace Vantorel::Testing::Units {

// Stands in for the unit's AI: keeps every call and plays the AI's states (Start makes it
// Active, Pause Paused, Unpause Active again, Stop Inactive). Board-unit templates of the tests
// name it as the unit's AI, so every unit gets its own.
class RecordingAI final : public Core::Units::AI::IAI {
 public:
  Engine::Event<BehaviorNode*>& OnAIBehaviourNodeChange() override { return nodeChange; }
  Core::Units::AI::AIState AIState() const override { return state; }
  std::string AICurrentProcess() const override { return state == Core::Units::AI::AIState::Active ? "Recording" : "Not Running"; }
  // Keeps what the unit hands over, with only the number of extra pairs, and leaves state alone.
  // An AI set up again after StopAI therefore stays Inactive until StartAI.
  void SetupAI(Engine::Ref<Core::Units::BoardUnit> boardUnit, Engine::Ref<Engine::NavMeshAgent> agent,
               std::shared_ptr<Core::CombatActions::CombatActionController> combatActionController,
               std::shared_ptr<const GraphContainer> behaviourGraphContainer, ExtraDataPairs insertAsExtraData) override {
    calls.push_back("SetupAI");
    graph = std::move(behaviourGraphContainer);
    unit = boardUnit;
    this->agent = agent;
    controller = std::move(combatActionController);
    extraPairs = insertAsExtraData.size();
  }
  void StartAI() override {
    calls.push_back("StartAI");
    state = Core::Units::AI::AIState::Active;
  }
  void PauseAI() override {
    calls.push_back("PauseAI");
    // The call is recorded even when it has no effect, so a "PauseAI" entry does not prove that
    // the AI is Paused.
    if (state == Core::Units::AI::AIState::Active) state = Core::Units::AI::AIState::Paused;
  }
  void UnpauseAI() override {
    calls.push_back("UnpauseAI");
    // Only a Paused AI comes back, so this cannot start one that was stopped or never started.
    if (state == Core::Units::AI::AIState::Paused) state = Core::Units::AI::AIState::Active;
  }
  void StopAI() override {
    calls.push_back("StopAI");
    state = Core::Units::AI::AIState::Inactive;
  }
  void ResetAI() override { calls.push_back("ResetAI"); }
  // canAct can hold back an Active AI but cannot let a paused or stopped one act.
  bool CanAct() const override { return canAct && state == Core::Units::AI::AIState::Active; }
  Core::Units::BoardUnit* currentTarget() const override { return target.Get(); }
  bool IsCurrentTargetPossibleToActUpon(const Core::CombatActions::CombatAction&) const override { return bool(target); }
  bool TrySearchForNewTarget(const Core::CombatActions::CombatAction&, Engine::Ref<Core::Units::BoardUnit>& chosen) override {
    // chosen is overwritten even when there is no target, in which case it ends up empty and the
    // result is false.
    chosen = target;
    return bool(target);
  }
  void ForgetLastTarget() override {
    calls.push_back("ForgetLastTarget");
    target.Reset();
  }
  // Completes at once with true, so a caller that awaits it goes on without a frame passing or the
  // unit moving.
  Engine::Task<bool> MoveToTarget(Engine::CancellationToken) override { return Engine::Tasks::FromResult(true); }
  void SetDestination(Engine::Vector3) override {}

  // How many times a call was made.
  int Count(const std::string& call) const {
    int count = 0;
    for (const auto& made : calls) count += made == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> calls;
  Core::Units::AI::AIState state = Core::Units::AI::AIState::Inactive;
  bool canAct = true;
  Engine::Ref<Core::Units::BoardUnit> target;
  Engine::Ref<Core::Units::BoardUnit> unit;
  Engine::Ref<Engine::NavMeshAgent> agent;
  std::shared_ptr<Core::CombatActions::CombatActionController> controller;
  std::shared_ptr<const GraphContainer> graph;
  size_t extraPairs = 0;
  Engine::Event<BehaviorNode*> nodeChange;
};

}  // namespace Vantorel::Testing::Units
