/*
 * Wraps each handler on subscription, so an exception is caught around that handler's own call and
 * the event can go on to the next.
 */
#include "economy/credits/CreditChangedEvent.hpp"

#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames {

Engine::Subscription CreditChangedEvent::Subscribe(Handler handler) {
  return handlers.Add([handler = std::move(handler)](const std::string& creditName) {
    // Capturing by reference is fine because the step runs before this call returns.
    RunAfterBalancesWritten("A credit-changed handler", [&] { handler(creditName); });
  });
}

void RunAfterBalancesWritten(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    Engine::Log::Error(std::string("[") + GameLogTags::CREDITS + "]" + what +
                       " failed: " + Engine::Log::DescribeException(std::current_exception()));
  }
}

}  // namespace BrannicGames
