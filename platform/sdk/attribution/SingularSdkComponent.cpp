/*
 * Starts the attribution SDK when the component wakes, with the component itself as the source of
 * settings.
 */
#include "platform/sdk/attribution/SingularSdkComponent.hpp"

#include "platform/sdk/attribution/SingularSdk.hpp"

namespace Engine::Sdk {

void SingularSdkComponent::Awake() {
  // Set before the start, so that the start's snapshot sees an awake instance.
  awoken_ = true;
  if (InitializeOnAwake) {
    SingularSdk::SetInstance(this);
    SingularSdk::InitializeSingularSdk();
  }
}

}  // namespace Engine::Sdk
