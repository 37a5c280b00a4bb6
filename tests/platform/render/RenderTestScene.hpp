#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::Render {

// A game on a manual clock with a 540 × 960 window and a main camera at (0, 0, -10) showing 5
// world units above and below its centre: 96 pixels a unit, the origin at pixel (270, 480).
// The screen and the sorting layers are process-wide, so each test starts and ends on defaults.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    Engine::Screen::Reset();
    Engine::SortingLayers::Reset();
    camera_ = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera_->transform().SetPosition({0, 0, -10});
  }
  ~RenderTest() override {
    Engine::Screen::Reset();
    Engine::SortingLayers::Reset();
  }

  // Steps one frame; its render phase builds the list.
  const Engine::DrawList& Frame() {
    host_.StepFrame();
    return Engine::RenderWorld::Current().LastFrame();
  }

  EngineHost host_;
  Engine::Camera* camera_ = nullptr;
};

inline std::vector<const Engine::DrawCommand*> CommandsOf(const Engine::DrawList& list, const Engine::Object* source) {
  std::vector<const Engine::DrawCommand*> found;
  for (const auto& command : list.Commands()) {
    if (command.source == source) found.push_back(&command);
  }
  return found;
}

inline ::testing::AssertionResult CornersNear(const Engine::DrawCommand& command,
                                              const std::array<Engine::Vector2, 4>& expected, float tolerance = 1e-3f) {
  for (size_t i = 0; i < expected.size(); ++i) {
    const Engine::Vector2& actual = command.corners[i];
    if (std::fabs(actual.x - expected[i].x) > tolerance || std::fabs(actual.y - expected[i].y) > tolerance) {
      return ::testing::AssertionFailure() << "corner " << i << " is (" << actual.x << ", " << actual.y << "), expected ("
                                           << expected[i].x << ", " << expected[i].y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Vantorel::Testing::Render
