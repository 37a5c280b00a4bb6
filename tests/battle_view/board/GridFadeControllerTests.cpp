/*
 * Drives a fade controller over one tilemap renderer on a hand-stepped clock and reads the
 * material's alpha after a set number of frames. Enabling the object starts the fade in, FadeOut
 * replaces it midway, and the colour channels must come through unchanged.
 */
#include <gtest/gtest.h>

#include "battle_view/board/GridFadeController.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::Board {
namespace {

class GridFadeTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.1;
  EngineHost host;
};

TEST_F(GridFadeTest, AFadeOutDuringAFadeInStartsFromFullyOpaque) {
  auto* object = Engine::GameObject::Create("Grid");
  auto* renderer = object->AddComponent<Engine::TilemapRenderer>();
  renderer->SetMaterialColor({0.2f, 0.4f, 0.6f, 1.0f});
  // The object stays inactive until the renderer is in the list, so the fade that enabling starts
  // already has something to act on.
  object->SetActive(false);
  auto* fade = object->AddComponent<GridFadeController>();
  fade->tilemapRenderers.emplace_back(renderer);
  object->SetActive(true);  // enabling fades in

  host.StepFrames(4, kStep);  // alpha 0, 0.1, 0.2, 0.3
  EXPECT_NEAR(renderer->materialColor().a, 0.3f, 1e-4);
  fade->FadeOut();
  host.StepFrame(kStep);
  EXPECT_NEAR(renderer->materialColor().a, 1.0f, 1e-4);
  host.StepFrames(12, kStep);
  EXPECT_FLOAT_EQ(renderer->materialColor().a, 0.0f);
  EXPECT_FLOAT_EQ(renderer->materialColor().b, 0.6f);  // the colour itself stays
}

}  // namespace
}  // namespace Vantorel::Testing::Board
