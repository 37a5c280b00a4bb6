#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Asset.hpp"

namespace BrannicGames::Firebase {

// One built-in text resource of the remote configuration: a file under content/Resources/
// RemoteConfig/ (defaults) or content/Resources/RemoteConfigSchema/ (schemas) of the form
//   {"$type": "RemoteConfigJson", "json": <the resource's JSON>}
// The resource's name is the file name without extension (or its "name").
class RemoteConfigJsonResource : public Engine::Asset {
 public:
  static constexpr const char* TypeName = "RemoteConfigJson";

  const nlohmann::json& Json() const { return json_; }
  void Deserialize(const Engine::FieldReader& fields) override;

  // Every resource in the folder Resources/<folder>/ and below, in the order the resources are
  // listed (by path). Throws Engine::ContentException when there is no content database, or a
  // file there cannot be loaded or is not of this type: a broken resource is never skipped.
  static std::vector<std::shared_ptr<RemoteConfigJsonResource>> LoadFolder(std::string_view folder);

 private:
  nlohmann::json json_;
};

}  // namespace BrannicGames::Firebase
