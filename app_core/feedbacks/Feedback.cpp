/*
 * Keeps a callback together with the fixed values a runner asks for, and invokes it anew at each
 * run.
 */
#include "app_core/feedbacks/Feedback.hpp"

#include <stdexcept>
#include <utility>

namespace FeedbackSystem {

Feedback::Feedback(FeedbackDelegate feedback, std::string id, int32_t priority, bool autoUnsubscribe)
    : id_(std::move(id)), priority_(priority), autoUnsubscribe_(autoUnsubscribe), feedback(std::move(feedback)) {}

Engine::Task<void> Feedback::Run() {
  // Thrown straight from the call, not through the returned task, since this method is no
  // coroutine.
  if (!feedback) throw std::logic_error("Feedback '" + id_ + "' has no callback to run");
  return feedback();
}

}  // namespace FeedbackSystem
