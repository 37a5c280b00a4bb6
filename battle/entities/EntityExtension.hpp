#pragma once

#include <string>

namespace Vantorel::Core::Entities {

class Entity;

class EntityExtension {
 public:
  EntityExtension() = delete;

  // The text battle log lines name an entity by: its scene object's name while it exists and is
  // alive, else "DECEASED".
  static std::string GetName(const Entity* entity);
};

}  // namespace Vantorel::Core::Entities
