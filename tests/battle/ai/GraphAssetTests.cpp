#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "battle/ai/GraphContainerAsset.hpp"
#include "battle/graph/BehaviourGraph.hpp"
#include "battle/units/ai/IAI.hpp"
#include "platform/content/ContentException.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::AI {
namespace {

using CoreGameplay::GraphContainerAsset;

TEST(GraphAssets, TheDefaultUnitGraphLoadsFromTheGameContentAndBuildsWithTheUnitTasks) {
  EngineHost host;
  auto load = host.Content().LoadAssetAsync<GraphContainerAsset>("graphs/DefaultUnitBehaviour");
  host.StepFrame();
  std::shared_ptr<const GraphContainer> graph = load.GetResult();

  Core::Units::BoardUnit* unit = nullptr;
  Core::Units::AI::IAI* ai = nullptr;
  const BehaviourGraph built(*graph, {{"BoardUnit", unit}, {"AI", ai}});
  ASSERT_FALSE(built.BehaviourNodes().empty());
  EXPECT_TRUE(built.BehaviourNodes().front()->EntryPoint());
}

TEST(GraphAssets, AMalformedGraphFailsItsLoadNamingTheFileAndTheFault) {
  TempFolder folder;
  std::ofstream(folder / "Broken.json")
      << R"({"$type": "GraphContainer", "address": "graphs/Broken", "SerializedNodes": [{"entryPoint": true}]})";
  EngineHost host(folder.Path());
  auto load = host.Content().LoadAssetAsync<GraphContainerAsset>("graphs/Broken");
  host.StepFrame();
  EXPECT_THAT([&] { load.GetResult(); },
              ::testing::ThrowsMessage<Engine::ContentException>(
                  ::testing::AllOf(::testing::HasSubstr("Broken.json"), ::testing::HasSubstr("'guid' is missing"))));
}

}  // namespace
}  // namespace Vantorel::Testing::AI
