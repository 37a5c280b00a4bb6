/*
 * Lowers the flag at each run, then waits until Continue() raises it again.
 */
#include "app_core/feedbacks/WaitForExternalTrigger.hpp"

#include "platform/async/Async.hpp"

namespace FeedbackSystem {

Engine::Task<void> WaitForExternalTrigger::Run() {
  *completed = false;
  return Engine::Async::WaitUntil([flag = completed] { return *flag; });
}

}  // namespace FeedbackSystem
