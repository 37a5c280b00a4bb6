#include "app_core/feedbacks/WaitForMultipleDelays.hpp"

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"

namespace FeedbackSystem {

void DelayedEvent::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("Event", Event);
  fields.Read("Delay", Delay);
}

void WaitForMultipleDelays::Deserialize(const Engine::FieldReader& fields) {
  FeedbackBehavior::Deserialize(fields);
  fields.Read("actions", actions);
}

Engine::Task<void> WaitForMultipleDelays::Run() { return RunActions(actions); }

// The actions are a copy, so a run is unaffected by the component going away meanwhile; the
// events skip bindings whose targets are gone.
Engine::Task<void> WaitForMultipleDelays::RunActions(std::vector<DelayedEvent> actions) {
  for (const DelayedEvent& action : actions) {
    action.Event.Invoke();
    co_await Engine::Async::DelaySeconds(action.Delay);
  }
}

}  // namespace FeedbackSystem
