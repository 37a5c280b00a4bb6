#include "battle/graph/BehaviourGraph.hpp"

#include <optional>
#include <stdexcept>

#include "platform/async/CancellationToken.hpp"

namespace Vantorel {

// Shared by the graph and its run in progress, so that a run outlives a graph dropped mid-run.
struct BehaviourGraph::State {
  Engine::Event<BehaviorNode*> onNodeChange;
  std::vector<std::unique_ptr<BehaviorNode>> behaviourNodes;
  BehaviorNode* currentNode = nullptr;
  // Exists only while a run is in progress (and after a run that failed with an error).
  std::optional<Engine::CancellationTokenSource> cancellationTokenSource;
  GraphFinishStatus finishStatus = GraphFinishStatus::Unknown;
  bool running = false;

  void SetCurrentNode(BehaviorNode* node) {
    if (node == currentNode) return;
    currentNode = node;
    onNodeChange.Invoke(node);
  }
};

BehaviourGraph::BehaviourGraph(const GraphContainer& graphContainer, const ExtraDataDictionary& extraData,
                               const GraphTypeRegistry& registry)
    : state_(std::make_shared<State>()), OnNodeChange(state_->onNodeChange) {
  state_->behaviourNodes = GraphContainer::FromGraphContainer(graphContainer, extraData, registry);
}

BehaviourGraph::~BehaviourGraph() = default;

Engine::Task<GraphFinishStatus> BehaviourGraph::Run() { return RunOnce(state_); }

Engine::Task<GraphFinishStatus> BehaviourGraph::RunOnce(std::shared_ptr<State> state) {
  if (state->running) throw std::logic_error("A behaviour graph runs one run at a time; this one is running");
  struct RunningFlag {
    State& state;
    explicit RunningFlag(State& s) : state(s) { state.running = true; }
    ~RunningFlag() { state.running = false; }
  } runningFlag(*state);

  state->finishStatus = GraphFinishStatus::Unknown;
  state->cancellationTokenSource.emplace();
  const Engine::CancellationToken token = state->cancellationTokenSource->Token();

  BehaviorNode* canceledNode = nullptr;
  try {
    state->SetCurrentNode(state->behaviourNodes.front().get());
    while (state->currentNode != nullptr) {
      Engine::Task<bool> executing = state->currentNode->Execute(token);
      co_await executing;
      if (token.IsCancellationRequested()) throw Engine::OperationCanceledException();
      // The node's choice is followed, whatever Execute answered.
      state->SetCurrentNode(state->currentNode->Next());
    }
  } catch (const Engine::OperationCanceledException&) {
    state->finishStatus = GraphFinishStatus::Canceled;
    canceledNode = state->currentNode;
  }
  // Any other error has already left the run from inside the loop, faulting its task with the
  // status Unknown and the current node and the source as they were.

  if (state->finishStatus == GraphFinishStatus::Unknown) {
    state->finishStatus = GraphFinishStatus::Succeeded;
  } else if (state->finishStatus == GraphFinishStatus::Canceled) {
    state->cancellationTokenSource->Dispose();
    if (canceledNode != nullptr) canceledNode->OnCancel();
  }
  if (state->currentNode != nullptr) state->SetCurrentNode(nullptr);
  state->cancellationTokenSource.reset();
  co_return state->finishStatus;
}

void BehaviourGraph::Cancel() {
  if (!state_->cancellationTokenSource) return;
  // A copy shares the signal: cancelling may finish the run inline, which drops the graph's own.
  Engine::CancellationTokenSource source = *state_->cancellationTokenSource;
  if (source.IsDisposed() || source.IsCancellationRequested()) return;
  source.Cancel();
}

BehaviorNode* BehaviourGraph::CurrentNode() const { return state_->currentNode; }

GraphFinishStatus BehaviourGraph::FinishStatus() const { return state_->finishStatus; }

const std::vector<std::unique_ptr<BehaviorNode>>& BehaviourGraph::BehaviourNodes() const {
  return state_->behaviourNodes;
}

}  // namespace Vantorel
