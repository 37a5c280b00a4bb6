#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app_core/feedbacks/IFeedbackRunner.hpp"

namespace FeedbackSystem {

// Runs its feedbacks by priority, lowest first. The feedbacks of one priority are started in
// subscription order and awaited together; a failure of a level is written to the engine log as
// an exception and the run goes on with the next priority. After each level the feedbacks marked
// AutoUnsubscribe are dropped from it. The priorities are those present when the run starts.
class FeedbackRunner : public IFeedbackRunner {
 public:
  FeedbackRunner();
  // Drops its feedbacks from a run still in progress too (see Clear): once the runner is gone
  // nobody can take a feedback out of it any more, so the run must not reach them afterwards.
  ~FeedbackRunner() override;
  // A copy would share the lists, and its end would empty them for the original.
  FeedbackRunner(const FeedbackRunner&) = delete;
  FeedbackRunner& operator=(const FeedbackRunner&) = delete;

  // Adds the feedback at the end of its priority; subscribing twice runs it twice.
  void Subscribe(IFeedback& feedback) override;
  // Removes the first occurrence from the list of the feedback's current priority.
  void Unsubscribe(IFeedback& feedback) override;
  // Completes when the last level is done; failures of feedbacks never reach the caller.
  Engine::Task<void> RunFeedbacks() override;
  // Drops every feedback, also from a run in progress (which then starts no more of them):
  // for an owner whose feedbacks are about to be destroyed with it.
  void Clear();

 private:
  using Levels = std::map<int32_t, std::vector<IFeedback*>>;

  // Shared with running runs, so that a run in progress survives its runner going away.
  std::shared_ptr<Levels> feedbacks;
};

}  // namespace FeedbackSystem
