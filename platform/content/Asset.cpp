/*
 * Supplies the default Deserialize, which reads nothing, and the database lookup.
 */
#include "platform/content/Asset.hpp"

namespace Engine {

void Asset::Deserialize(const FieldReader&) {}

ContentDatabase* Asset::database() const {
  auto link = database_.lock();
  return link ? link->database : nullptr;
}

}  // namespace Engine
