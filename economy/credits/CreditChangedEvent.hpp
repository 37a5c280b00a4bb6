#pragma once

#include <functional>
#include <string>

#include "platform/events/Event.hpp"

namespace BrannicGames {

// The notification raised with a credit's name after its balance changed. The balance is
// already written when it is raised, so a handler that throws is logged and the other handlers
// and the rest of the operation still run.
class CreditChangedEvent {
 public:
  using Handler = std::function<void(const std::string& creditName)>;

  Engine::Subscription Subscribe(Handler handler);
  void Unsubscribe(const Engine::Subscription& subscription) { handlers.Remove(subscription); }
  void Raise(const std::string& creditName) const {
    if (handlers.HasSubscribers()) handlers.Invoke(creditName);
  }

 private:
  Engine::Event<const std::string&> handlers;
};

// Runs a step that comes after an operation's balances were written; a failure is logged under
// the tag "Credits" instead of reaching the caller, who would take it for a failed operation.
void RunAfterBalancesWritten(const char* what, const std::function<void()>& step);

}  // namespace BrannicGames
