#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/graph/BehaviourGraph.hpp"
#include "tests/battle/graph/GraphTestTasks.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

// A frame loop, a registry with the test tasks and the extra data they log through.
class GraphFixture : public ::testing::Test {
 protected:
  GraphFixture() {
    RegisterTestTasks(registry);
    extraData["Log"] = &log;
  }

  std::unique_ptr<BehaviourGraph> Build(const GraphContainer& container) {
    return std::make_unique<BehaviourGraph>(container, extraData, registry);
  }

  // The message of the std::invalid_argument that building raises, or "(built)".
  std::string BuildError(const GraphContainer& container) {
    try {
      Build(container);
    } catch (const std::invalid_argument& error) {
      return error.what();
    }
    return "(built)";
  }

  // Records the guid of every node change ("null" for none).
  void WatchNodeChanges(BehaviourGraph& graph) {
    graph.OnNodeChange.Add([this](BehaviorNode* node) { nodeChanges.push_back(node ? node->Guid() : "null"); });
  }

  EngineHost host;
  std::vector<std::string> log;
  std::vector<std::string> nodeChanges;
  GraphTypeRegistry registry;
  ExtraDataDictionary extraData;
};

using Strings = std::vector<std::string>;

}  // namespace Vantorel::Testing
