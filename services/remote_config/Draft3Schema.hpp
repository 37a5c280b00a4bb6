#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace BrannicGames::Firebase {

// A JSON schema of draft 3, limited to the keywords the remote-configuration schemas use:
// "type" (a name or a list of names: string, number, integer, boolean, object, array, null,
// any; as in draft 3, a number written with a fraction or an exponent is no integer, 1.0
// neither), "properties", "items" (one schema, or a list for the elements by position),
// "required" (a boolean on a property's schema), "enum", "minimum", "maximum" and
// "additionalProperties" (a boolean or a schema). Any other keyword, or a keyword with a value
// of the wrong kind, fails Parse: a schema is never half understood and so never passes a value
// it was written to refuse.
class Draft3Schema {
 public:
  // Throws SchemaException naming the place ("#/properties/A") and the fault.
  static Draft3Schema Parse(const nlohmann::json& schema);

  // Every fault of the instance, one message each ("#/A/0: ..."); empty when it is valid.
  std::vector<std::string> Validate(const nlohmann::json& instance) const;

  // The parsed form of one schema object; only this class's source defines it.
  struct Node;

 private:
  explicit Draft3Schema(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
  std::shared_ptr<const Node> root_;
};

}  // namespace BrannicGames::Firebase
