// The loading overlay's fade-in, frame by frame on a manual clock.

#include <gtest/gtest.h>

#include <vector>

#include "meta_view/loading/LoadingView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using View::Loading::LoadingView;

class LoadingOverlay : public ::testing::Test {
 protected:
  // An overlay fading over `duration`, created at the start of a frame's update phase.
  Engine::CanvasGroup* Create(float duration) {
    Engine::GameObject* object = Engine::GameObject::Create("Loading");
    object->SetActive(false);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* view = object->AddComponent<LoadingView>();
    view->animationDuration = duration;
    view->SetCanvasGroup(group);
    object->SetActive(true);
    return group;
  }

  ScopedGameServices services;
  EngineHost host;
};

TEST_F(LoadingOverlay, FadesInLinearlyAndReachesFullOpacityInTheFrameItsTimeIsUp) {
  host.StepFrame(0.1);
  Engine::CanvasGroup* group = Create(0.5f);
  // The frame it was created in already counts (its delta was 0.1 s).
  EXPECT_NEAR(group->alpha(), 0.2f, 1e-5f);
  std::vector<float> alphas;
  for (int frame = 0; frame < 5; ++frame) {
    host.StepFrame(0.1);
    alphas.push_back(group->alpha());
  }
  EXPECT_NEAR(alphas[0], 0.4f, 1e-5f);
  EXPECT_NEAR(alphas[1], 0.6f, 1e-5f);
  EXPECT_NEAR(alphas[2], 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(alphas[3], 1.0f) << "0.5 s have passed";
  EXPECT_FLOAT_EQ(alphas[4], 1.0f) << "and it stays";
}

TEST_F(LoadingOverlay, WithoutADurationShowsAtOnce) {
  for (float duration : {0.0f, -1.0f}) {
    host.StepFrame();
    Engine::CanvasGroup* group = Create(duration);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << duration;
  }
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
