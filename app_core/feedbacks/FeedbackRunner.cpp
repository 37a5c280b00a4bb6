#include "app_core/feedbacks/FeedbackRunner.hpp"

#include <algorithm>
#include <exception>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"

namespace FeedbackSystem {
namespace {

// Starts every feedback of the level, then awaits them together. A feedback that fails to start
// leaves the level's later ones unstarted; the first failed task ends the wait. Either failure is
// logged and swallowed so that the run goes on.
Engine::Task<void> RunLevel(std::vector<IFeedback*> level) {
  std::vector<Engine::Task<void>> running;
  bool started = true;
  try {
    for (IFeedback* feedback : level) running.push_back(feedback->Run());
  } catch (...) {
    Engine::Log::Exception(std::current_exception());
    started = false;
  }
  if (!started) co_return;
  try {
    co_await Engine::Async::WhenAll(std::move(running));
  } catch (...) {
    Engine::Log::Exception(std::current_exception());
  }
}

Engine::Task<void> RunAllLevels(std::shared_ptr<std::map<int32_t, std::vector<IFeedback*>>> levels) {
  std::vector<int32_t> priorities;
  priorities.reserve(levels->size());
  for (const auto& [priority, list] : *levels) priorities.push_back(priority);

  for (int32_t priority : priorities) {
    // A copy: a feedback may subscribe or unsubscribe others while it is being started.
    co_await RunLevel((*levels)[priority]);
    auto& list = (*levels)[priority];
    std::erase_if(list, [](IFeedback* feedback) { return feedback->AutoUnsubscribe(); });
  }
}

}  // namespace

FeedbackRunner::FeedbackRunner() : feedbacks(std::make_shared<Levels>()) {}

FeedbackRunner::~FeedbackRunner() { Clear(); }

void FeedbackRunner::Subscribe(IFeedback& feedback) { (*feedbacks)[feedback.Priority()].push_back(&feedback); }

void FeedbackRunner::Unsubscribe(IFeedback& feedback) {
  auto level = feedbacks->find(feedback.Priority());
  if (level == feedbacks->end()) return;
  auto& list = level->second;
  auto found = std::find(list.begin(), list.end(), &feedback);
  if (found != list.end()) list.erase(found);
}

Engine::Task<void> FeedbackRunner::RunFeedbacks() { return RunAllLevels(feedbacks); }

void FeedbackRunner::Clear() {
  for (auto& [priority, list] : *feedbacks) list.clear();
}

}  // namespace FeedbackSystem
