/*
 * Ties the "$type" text "RemoteConfigJson" to the resource class, under the same constant that
 * LoadFolder's error names.
 */
#include "services/remote_config/RemoteConfigTypes.hpp"

#include "services/remote_config/RemoteConfigJsonResource.hpp"

namespace BrannicGames::Firebase {

void RegisterRemoteConfigTypes(Engine::TypeRegistry& registry) {
  registry.Register<RemoteConfigJsonResource>(RemoteConfigJsonResource::TypeName);
}

}  // namespace BrannicGames::Firebase
