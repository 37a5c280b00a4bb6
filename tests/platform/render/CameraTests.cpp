/*
 * Checks how a camera maps between world points and screen pixels, which camera counts as main,
 * which settings it refuses and how a reference resolution widens the view. The RenderTest fixture
 * supplies camera_ at (0, 0, -10) with a half height of 5. Tests change the process-wide screen
 * size freely because the fixture resets it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/Quaternion.hpp"
#include "tests/platform/render/RenderTestScene.hpp"

using Engine::Camera;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Screen;
using Engine::Vector3;
using Vantorel::Testing::Render::RenderTest;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  // A NaN coordinate makes its comparison false, so it is reported as a mismatch.
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace

TEST_F(RenderTest, CameraMapsWorldToScreenPixelsAndBack) {
  struct Case {
    const char* name;
    int width;
    int height;
    Vector3 cameraPosition;
    float cameraZDegrees;
    float size;
    Vector3 world;
    Vector3 screen;
  };
  // Pixels per unit are the window height over twice the size: 960 / 10 = 96, 192 for size 2.5,
  // and 54 in the landscape window. The moved camera sees (4, -1) at offset (1, 1), so 270 + 96 =
  // 366 and 480 + 96 = 576, with depth 2 + 10 = 12. Turned by 90 degrees, world +x points down the
  // screen: 480 - 96 = 384.
  const Case cases[] = {
      {"origin at the centre", 540, 960, {0, 0, -10}, 0, 5, {0, 0, 0}, {270, 480, 10}},
      {"top right corner", 540, 960, {0, 0, -10}, 0, 5, {2.8125f, 5, 0}, {540, 960, 10}},
      {"bottom left corner", 540, 960, {0, 0, -10}, 0, 5, {-2.8125f, -5, 0}, {0, 0, 10}},
      {"moved camera", 540, 960, {3, -2, -10}, 0, 5, {4, -1, 2}, {366, 576, 12}},
      {"smaller view", 540, 960, {0, 0, -10}, 0, 2.5f, {1, 1, 0}, {462, 672, 10}},
      {"landscape window", 960, 540, {0, 0, -10}, 0, 5, {1, 1, 0}, {534, 324, 10}},
      {"turned camera", 540, 960, {0, 0, -10}, 90, 5, {1, 0, 0}, {270, 384, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetResolution(c.width, c.height);
    camera_->transform().SetPosition(c.cameraPosition);
    camera_->transform().SetRotation(Quaternion::Euler(0, 0, c.cameraZDegrees));
    camera_->SetOrthographicSize(c.size);
    EXPECT_TRUE(Near(camera_->WorldToScreenPoint(c.world), c.screen));
    EXPECT_TRUE(Near(camera_->ScreenToWorldPoint(c.screen), c.world));
    // Any screen point comes back from the world unchanged.
    Vector3 odd{17.5f, 903.25f, 4};
    EXPECT_TRUE(Near(camera_->WorldToScreenPoint(camera_->ScreenToWorldPoint(odd)), odd));
  }
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledOneMarkedMain) {
  EXPECT_EQ(Camera::main(), camera_);
  auto* second = GameObject::Create("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera_);
  camera_->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  camera_->SetEnabled(true);
  // Disabling takes a camera out of the queue and enabling puts it at the back, so main does not
  // return to the first camera by itself.
  EXPECT_EQ(Camera::main(), second) << "re-enabled, the first camera queues behind the second";
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), camera_);
  // From here camera_ points to a destroyed component and must not be used. The second camera's
  // object is still inactive, so no main camera is left.
  Engine::Object::DestroyImmediate(camera_);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, CameraRefusesSizesAndLensesThatShowNothing) {
  EXPECT_THROW(camera_->SetOrthographicSize(0), std::invalid_argument);
  EXPECT_THROW(camera_->SetOrthographicSize(-1), std::invalid_argument);
  // NaN fails every ordered comparison, so a plain check for size <= 0 would let it through.
  EXPECT_THROW(camera_->SetOrthographicSize(NAN), std::invalid_argument);
  EXPECT_THROW(camera_->SetFieldOfView(0), std::invalid_argument);
  EXPECT_THROW(camera_->SetFieldOfView(180), std::invalid_argument);
  // The refused calls left the earlier values in place.
  EXPECT_FLOAT_EQ(camera_->orthographicSize(), 5);
  EXPECT_FLOAT_EQ(camera_->fieldOfView(), 60);
  EXPECT_TRUE(Near(camera_->forward(), Vector3::forward()));
}

TEST_F(RenderTest, ACameraWithAReferenceResolutionKeepsThatShapesWidthInViewOnNarrowerScreens) {
  camera_->transform().SetPosition({0, 0, -10});
  camera_->SetOrthographicSize(9.6f);
  camera_->SetReferenceResolution({1080, 1920});
  struct Case {
    int width, height;
    float halfHeight;  // world units
  };
  // The reference shows 9.6 × 1080 / 1920 = 5.4 units to each side. A narrower window raises the
  // half height to keep that: at 1080 x 2340 it is 11.7. At 300 x 1000 the reference shape would
  // be 533.333 pixels tall, which gives 18, and 18 × 300 / 1000 is 5.4 again.
  const Case cases[] = {
      {540, 960, 9.6f},                       // the reference's shape
      {768, 1024, 9.6f},                      // wider: the height stays, more shows at the sides
      {1080, 2340, 9.6f * 2340.0f / 1920.0f},  // taller: 5.4 units a side stay in view
      {300, 1000, 9.6f * 1000.0f / 533.333f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height);
    EXPECT_NEAR(camera_->visibleHalfHeight(), c.halfHeight, 1e-3f);
    // The reference width's edges are on screen, at or inside the screen's edges.
    const Vector3 right = camera_->WorldToScreenPoint({5.4f, 0, 0});
    EXPECT_LE(right.x, static_cast<float>(c.width) + 0.01f);
    EXPECT_GE(camera_->WorldToScreenPoint({-5.4f, 0, 0}).x, -0.01f);
    // And a screen point maps back to the world point that is drawn there.
    EXPECT_TRUE(Near(camera_->ScreenToWorldPoint(right), {5.4f, 0, 0}));
  }
  EXPECT_FLOAT_EQ(camera_->orthographicSize(), 9.6f) << "the size set stays what it was";
  camera_->ClearReferenceResolution();
  // The screen is still the loop's last, 300 x 1000, where the half height was 18 a moment ago.
  EXPECT_FLOAT_EQ(camera_->visibleHalfHeight(), 9.6f) << "without one the height is fixed";
  EXPECT_THROW(camera_->SetReferenceResolution({0, 1920}), std::invalid_argument);
  EXPECT_THROW(camera_->SetReferenceResolution({1080, NAN}), std::invalid_argument);
}
