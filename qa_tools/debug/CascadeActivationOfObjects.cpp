/*
 * Activates an object's children in order with a pause after each, either as a task to await or
 * started and left to run.
 */
#include "qa_tools/debug/CascadeActivationOfObjects.hpp"

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace QATools {
namespace {

Engine::Task<void> Cascade(Engine::Ref<Engine::GameObject> object, int32_t millisecondsDelay) {
  // The reference and the child count are checked again after each delay, since either may have
  // changed. Three children at 500 ms appear at 0, 500 and 1000, and the task ends at 1500.
  for (int i = 0; object && i < object->transform().childCount(); ++i) {
    object->transform().GetChild(i)->gameObject().SetActive(true);
    co_await Engine::Async::Delay(millisecondsDelay);
  }
}

}  // namespace

void CascadeActivationOfObjects::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("millisecondsDelay", millisecondsDelay);
}

void CascadeActivationOfObjects::PlayCascadeAnimation() { Engine::Async::Forget(ActivateCascade()); }

Engine::Task<void> CascadeActivationOfObjects::ActivateCascade() {
  return Cascade(Engine::Ref<Engine::GameObject>(&gameObject()), millisecondsDelay);
}

}  // namespace QATools
