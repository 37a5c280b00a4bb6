#pragma once

#include "battle/graph/GraphContainer.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel::CoreGameplay {

// A behaviour graph stored as a content asset, so that a template can name a unit's graph by
// address: {"behaviour": {"$ref": "graphs/DefaultUnitBehaviour"}}. The file is the graph's
// stored form with the content keys beside it:
//   {"$type": "GraphContainer", "address": "graphs/DefaultUnitBehaviour",
//    "NodeLinks": [...], "SerializedNodes": [...]}
// It is a GraphContainer, so whoever holds the asset hands it to the AI as it is.
class GraphContainerAsset final : public Engine::Asset, public GraphContainer {
 public:
  // A graph that is malformed or names a task or executer the default graph registry does not
  // know (so the unit-AI types must be registered first) fails the load with a ContentException
  // naming the file and the fault. See GraphContainer::Validate.
  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace Vantorel::CoreGameplay
