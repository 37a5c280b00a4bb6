/*
 * Each run lowers one shared flag and waits for Continue() to raise it; overlapping runs share
 * that flag, so one Continue() can end them all.
 */
#include "app_core/feedbacks/ManualEventFeedback.hpp"

#include "platform/async/Async.hpp"

namespace FeedbackSystem {

ManualEventFeedback::ManualEventFeedback(int32_t priority)
    : id_(NextFeedbackObjectId()), priority_(priority), completed(std::make_shared<bool>(false)) {}

Engine::Task<void> ManualEventFeedback::Run() {
  *completed = false;
  return Engine::Async::WaitUntil([flag = completed] { return *flag; });
}

}  // namespace FeedbackSystem
