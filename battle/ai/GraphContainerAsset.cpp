#include "battle/ai/GraphContainerAsset.hpp"

#include <stdexcept>

#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::CoreGameplay {

void GraphContainerAsset::Deserialize(const Engine::FieldReader& fields) {
  try {
    static_cast<GraphContainer&>(*this) = GraphContainer::FromJson(fields.Json());
  } catch (const std::invalid_argument& error) {
    throw Engine::ContentException(fields.Where() + ": " + error.what());
  }
}

}  // namespace Vantorel::CoreGameplay
