#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/ui/navigation/NavigationGraph.hpp"
#include "platform/ui/navigation/UIProgressor.hpp"
#include "platform/ui/navigation/UIView.hpp"
#include "tests/presentation/navigation/NavigationFixture.hpp"

namespace Vantorel::Testing::Navigation {
namespace {

using Engine::UINavigation::NavigationGraph;
using Engine::UINavigation::UIProgressor;
using Engine::UINavigation::UIView;

// The Start scene holds the hidden loading view Loading/Intermediate and two indicators,
// Loading/Bar and Shop/Bar, each standing at 0.5 before the graph starts.
class LoadNodeProgressTest : public NavigationFixture {
 protected:
  LoadNodeProgressTest() {
    loadingBar = Indicator("Loading");
    shopBar = Indicator("Shop");
    loadingBar->SetProgressAt(0.5f);
    shopBar->SetProgressAt(0.5f);
  }

  UIProgressor* Indicator(const std::string& category) const {
    for (UIProgressor* progressor : host.Scenes().FindObjectsOfType<UIProgressor>(true)) {
      if (progressor->id().Category == category) return progressor;
    }
    ADD_FAILURE() << "no indicator " << category;
    return nullptr;
  }

  static UIView& LoadingView() {
    auto views = UIView::FindViews({"Loading", "Intermediate"});
    EXPECT_EQ(views.size(), 1u);
    return *views.front();
  }

  void StartLoading(bool connectProgressor) {
    graph = NavigationGraph::FromJson(
        {{"Nodes",
          {{{"Id", "load"},
            {"Type", "LoadAddressableSceneNode"},
            {"SceneAddressKey", "Scenes/A"},
            {"LoadSceneMode", 1},
            {"ConnectProgressor", connectProgressor},
            {"ProgressorId", {{"Category", "Loading"}, {"Name", "Bar"}}},
            {"Outputs", {{{"Next", "hold"}}}}},
           {{"Id", "hold"}, {"Type", "HoldActiveSceneNode"}, {"SceneAddressKey", "Scenes/B"}}}}},
        signals);
    graph->Start();
  }

  Engine::UINavigation::NavigationSignals signals;
  std::unique_ptr<NavigationGraph> graph;
  UIProgressor* loadingBar = nullptr;
  UIProgressor* shopBar = nullptr;
};

// Only a connected load shows the loading view and resets the indicators of its id; others keep
// what they show. The graph moves on at once either way, and the scene still loads.
TEST_F(LoadNodeProgressTest, AConnectedLoadShowsTheLoadingViewAndResetsItsIndicators) {
  struct Case {
    bool connect;
    bool viewShown;
    float loadingBarValue;
  };
  for (const Case& c : {Case{true, true, 0.0f}, Case{false, false, 0.5f}}) {
    SCOPED_TRACE(c.connect ? "connected" : "not connected");
    LoadingView().gameObject().SetActive(false);
    loadingBar->SetProgressAt(0.5f);
    if (Loader().IsSceneLoaded("Scenes/A")) Finish(Loader().Unload("Scenes/A"));

    StartLoading(c.connect);
    EXPECT_EQ(graph->current()->id(), "hold");
    EXPECT_EQ(LoadingView().gameObject().activeSelf(), c.viewShown);
    EXPECT_FLOAT_EQ(loadingBar->value(), c.loadingBarValue);
    EXPECT_FLOAT_EQ(shopBar->value(), 0.5f);
    EXPECT_GE(host.StepUntil([&] { return Loader().IsSceneLoaded("Scenes/A"); }, 60), 0);
    host.StepFrames(3);  // the activation and the held scene's load finish
    graph.reset();
  }
}

// Playing to a value moves there over the indicator's duration (0.1 s by default), not at once.
TEST_F(LoadNodeProgressTest, AnIndicatorPlaysToItsValueOverItsDuration) {
  loadingBar->SetProgressAt(0.0f);
  loadingBar->PlayToProgress(1.0f);
  host.StepFrames(3);  // 0.05 s
  EXPECT_GT(loadingBar->value(), 0.2f);
  EXPECT_LT(loadingBar->value(), 0.8f);
  host.StepFrames(4);
  EXPECT_FLOAT_EQ(loadingBar->value(), 1.0f);
  loadingBar->SetProgressAt(2.0f);
  EXPECT_FLOAT_EQ(loadingBar->value(), 1.0f);
}

}  // namespace
}  // namespace Vantorel::Testing::Navigation
