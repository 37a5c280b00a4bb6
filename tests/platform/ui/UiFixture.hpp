/*
 * Gives UI tests a running host, a 1080 x 1920 screen and short builders for canvases and
 * elements, so a test can lay out a small tree in code and compare rectangles or draw commands. A
 * test normally makes a canvas, hangs elements under its game object and then steps the host or
 * draws the canvas. The builders are static and keep nothing in the fixture; the state that passes
 * between tests is the global screen size, which the constructor sets and the destructor resets.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Rect.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

// A scene with the engine's types only, a screen of a chosen size, and helpers that build
// canvases and elements the way a scene file would.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : host_(Engine::StoragePaths::DefaultStreamingAssetsPath(), EngineHost::Types::EngineOnly) {
    SetScreen(1080, 1920);
  }
  // Without the reset, the size chosen by one test would stay for the next one in the same
  // process. The body runs before host_ is destroyed, so the host is still there at this point.
  ~UiFixture() override { Engine::Screen::Reset(); }

  // The casts cut off fractions: a width of 1080.9 becomes 1080.
  static void SetScreen(float width, float height) { Engine::Screen::SetResolution(static_cast<int>(width), static_cast<int>(height)); }

  static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0.0f) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    // The RectTransform goes on first, so the canvas and its scaler are added to an object that
    // already has its rectangle.
    object->AddComponent<Engine::RectTransform>();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(match);
    return canvas;
  }

  // An element pinned or stretched by its anchors inside the parent.
  static Engine::RectTransform* MakeElement(Engine::GameObject* parent, const std::string& name,
                                            Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                            Engine::Vector2 sizeDelta, Engine::Vector2 anchoredPosition = {},
                                            Engine::Vector2 pivot = {0.5f, 0.5f}) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // With equal anchors sizeDelta is the size itself. With stretched anchors it is added to the
    // span between them: in a parent 1000 wide, anchors 0 to 1 and a delta of -40 give 960.
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetPivot(pivot);
    return rect;
  }
  // A fixed-size element centred on its parent.
  static Engine::RectTransform* MakeBox(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                                        Engine::Vector2 position = {}) {
    // Both anchors sit at the parent's centre and the pivot stays at its default middle, so
    // position is the offset from centre to centre and size is taken as it is.
    return MakeElement(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
  }

  // Starts from an empty list on each call, so the indexes and counts a test sees belong to this
  // canvas and this draw.
  static Engine::DrawList DrawOf(const Engine::Canvas& canvas) {
    Engine::DrawList list;
    canvas.Draw(list);
    return list;
  }

  // Returns an AssertionResult instead of a bool, so a failing EXPECT_TRUE prints both rectangles.
  static ::testing::AssertionResult RectNear(const Engine::Rect& actual, const Engine::Rect& expected,
                                             float tolerance = 0.01f) {
    // Tests the difference in both directions, and a difference equal to the tolerance still
    // passes. With the default 0.01, 100 against 100.005 is near and 100 against 100.02 is off.
    auto off = [&](float a, float b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.x, expected.x) || off(actual.y, expected.y) || off(actual.width, expected.width) ||
        off(actual.height, expected.height)) {
      return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << " x "
                                           << actual.height << ") is not (" << expected.x << ", " << expected.y
                                           << ", " << expected.width << " x " << expected.height << ")";
    }
    return ::testing::AssertionSuccess();
  }

  EngineHost host_;
};

}  // namespace Vantorel::Testing
