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

Engine::Task<void> WaitForMultipleDelays::Run() { return RunActions(Engine::Ref<WaitForMultipleDelays>(this), actions); }

// The actions are a copy: the designer's list may change while a run goes through it. The run
// belongs to the component: when the component is destroyed during a delay (its scene unloads,
// the battle's objects are removed) the run ends there and raises none of the later events; its
// task still completes when that delay is over, so whoever awaits the group goes on as before.
// The events skip bindings whose targets are gone.
Engine::Task<void> WaitForMultipleDelays::RunActions(Engine::OwnerRef<WaitForMultipleDelays> /*owner*/,
                                                     std::vector<DelayedEvent> actions) {
  for (const DelayedEvent& action : actions) {
    action.Event.Invoke();
    co_await Engine::Async::DelaySeconds(action.Delay);
  }
}

}  // namespace FeedbackSystem
