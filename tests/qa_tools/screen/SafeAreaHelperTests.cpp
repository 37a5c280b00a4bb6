#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "qa_tools/screen/SafeAreaHelper.hpp"
#include "tests/support/EngineHost.hpp"

namespace {

Engine::RectTransform* CanvasWithSafeArea(const char* name) {
  auto* canvas = Engine::GameObject::Create(name);
  canvas->AddComponent<Engine::Canvas>();
  auto* content = Engine::GameObject::Create("SafeArea", canvas)->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<QATools::SafeAreaHelper>();
  return content;
}

}  // namespace

TEST(SafeAreaHelpers, AChangedSafeAreaReachesEveryHelperAlsoOnesMadeLater) {
  Vantorel::Testing::EngineHost host;
  Engine::Screen::SetResolution(1000, 2000);
  Engine::Screen::SetSafeArea({0, 0, 1000, 2000});
  Engine::RectTransform* first = CanvasWithSafeArea("First");
  host.StepFrame();
  EXPECT_FLOAT_EQ(first->anchorMax().y, 1.0f);

  Engine::RectTransform* second = CanvasWithSafeArea("Second");
  auto* without = Engine::GameObject::Create("NoContent");
  without->AddComponent<Engine::Canvas>();
  without->AddComponent<QATools::SafeAreaHelper>();  // stays in the list and applies nothing
  int changes = 0;
  auto subscription = QATools::SafeAreaHelper::OnResolutionOrOrientationChanged().Add([&] { ++changes; });

  Engine::Screen::SetSafeArea({0, 100, 1000, 1800});
  host.StepFrame();
  for (Engine::RectTransform* content : {first, second}) {
    EXPECT_FLOAT_EQ(content->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(content->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(content->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(content->anchorMax().y, 0.95f);
  }
  EXPECT_EQ(changes, 0);
  Engine::Screen::SetResolution(1080, 2000);
  host.StepFrame();
  EXPECT_EQ(changes, 1);
  QATools::SafeAreaHelper::OnResolutionOrOrientationChanged().Remove(subscription);
  Engine::Screen::Reset();
}
