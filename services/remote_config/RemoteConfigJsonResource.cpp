/*
 * Collects the remote configuration's JSON resources from the content database that is running at
 * the time. LoadFolder selects entries by their path alone and has the database load each one, so
 * a database must be current before it is called.
 */
#include "services/remote_config/RemoteConfigJsonResource.hpp"

#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Firebase {

void RemoteConfigJsonResource::Deserialize(const Engine::FieldReader& fields) {
  const nlohmann::json* json = fields.Find("json");
  if (!json) throw Engine::ContentException(fields.Where() + ": a remote configuration resource needs \"json\"");
  // Copies the JSON, so the resource does not depend on how long the reader's fields live.
  json_ = *json;
}

std::vector<std::shared_ptr<RemoteConfigJsonResource>> RemoteConfigJsonResource::LoadFolder(std::string_view folder) {
  Engine::ContentDatabase* database = Engine::ContentDatabase::Current();
  if (!database) throw Engine::ContentException("No content database is running: the remote configuration needs one");
  // The closing slash keeps sibling folders apart: "RemoteConfig" gives "Resources/RemoteConfig/",
  // which no path under "Resources/RemoteConfigSchema/" starts with.
  const std::string prefix = "Resources/" + std::string(folder) + "/";
  std::vector<std::shared_ptr<RemoteConfigJsonResource>> resources;
  for (const Engine::ContentEntry& entry : database->Entries()) {
    if (!entry.path.starts_with(prefix)) continue;
    auto resource = std::dynamic_pointer_cast<RemoteConfigJsonResource>(database->LoadEntryNow(entry));
    if (!resource) {
      throw Engine::ContentException(entry.path + ": the type '" + entry.type + "' is not a '" + TypeName + "'");
    }
    resources.push_back(std::move(resource));
  }
  return resources;
}

}  // namespace BrannicGames::Firebase
