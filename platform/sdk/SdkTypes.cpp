/*
 * Binds the attribution component's class to its registered name in the given registry.
 */
#include "platform/sdk/SdkTypes.hpp"

#include "platform/sdk/attribution/SingularSdkComponent.hpp"

namespace Engine {

void RegisterSdkTypes(TypeRegistry& registry) {
  registry.Register<Sdk::SingularSdkComponent>("SingularSdkComponent");
}

}  // namespace Engine
