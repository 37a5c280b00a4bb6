#include "battle/ai/GraphContainerAsset.hpp"

#include <stdexcept>
#include <utility>

#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::CoreGameplay {

void GraphContainerAsset::Deserialize(const Engine::FieldReader& fields) {
  try {
    GraphContainer container = GraphContainer::FromJson(fields.Json());
    // Checked in full here, against the tasks the units build with: a bad graph is one content
    // error naming the file now, not a failure of every unit that runs it when a fight starts.
    container.Validate(GraphTypeRegistry::Default());
    static_cast<GraphContainer&>(*this) = std::move(container);
  } catch (const std::invalid_argument& error) {
    throw Engine::ContentException(fields.Where() + ": " + error.what());
  }
}

}  // namespace Vantorel::CoreGameplay
