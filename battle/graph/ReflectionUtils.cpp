/*
 * Parses the text naming an executer type, checks its shape and asks the registry for an instance;
 * FromJsonType then casts the result to the requested type.
 */
#include "battle/graph/ReflectionUtils.hpp"

#include <nlohmann/json.hpp>

#include "battle/graph/detail/JsonFields.hpp"

namespace Vantorel {

std::unique_ptr<IBehaviorExecuter> ReflectionUtils::CreateExecuterFromJson(std::string_view json,
                                                                          const GraphTypeRegistry& registry) {
  const std::string text(json);
  // Kept in written order: the first member is the one that names the type.
  nlohmann::ordered_json parsed;
  try {
    parsed = GraphJson::ParseText<nlohmann::ordered_json>(text);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument("The executer type '" + text + "' is " + error.what());
  }
  // The emptiness test also protects the use of begin() below.
  if (!parsed.is_object() || parsed.empty()) {
    throw std::invalid_argument("The executer type '" + text +
                                "' must be an object with the full type name as key and its module as value");
  }
  for (const auto& [key, value] : parsed.items()) {
    if (!value.is_string()) {
      throw std::invalid_argument("The executer type '" + text + "' must map each type name to a module name");
    }
  }
  const auto first = parsed.begin();
  // The arguments swap the JSON order: {"SelectorNodeExecuter": "Vantorel.BehaviourGraph"} passes
  // the module "Vantorel.BehaviourGraph" first, then the type name.
  return registry.CreateExecuter(first.value().get<std::string>(), first.key());
}

}  // namespace Vantorel
