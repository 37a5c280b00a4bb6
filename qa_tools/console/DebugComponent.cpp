#include "qa_tools/console/DebugComponent.hpp"

#include "platform/core/GameObject.hpp"

namespace QATools {

void DebugComponent::Awake() { Engine::Object::Destroy(&gameObject()); }

}  // namespace QATools
