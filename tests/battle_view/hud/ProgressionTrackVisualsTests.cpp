/*
 * Checks the progression track in one test: which markers it builds for a number of levels, and
 * how its slider moves towards a target. The markers are looked at after one frame, and each
 * further frame closes part of the gap that remains between slider and target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle_view/hud/ProgressionTrackVisuals.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Slider.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing::Hud {
namespace {

class ProgressionTrackTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.1;
  EngineHost host;
};

std::shared_ptr<Engine::ObjectTemplate> Marker(const std::string& name) {
  auto marker = std::make_shared<Engine::ObjectTemplate>();
  marker->Deserialize(Engine::FieldReader(nlohmann::json{{"root", {{"name", name}}}}, nullptr, name));
  return marker;
}

TEST_F(ProgressionTrackTest, TheTrackPlacesItsMarkersAndEasesTowardsAValueInRange) {
  auto make = [&](int levels) {
    auto* object = Engine::GameObject::Create("Track");
    object->AddComponent<Engine::Slider>();
    auto* track = object->AddComponent<ProgressionTrackVisuals>();
    track->totalLevels = levels;
    track->unitTemplate = Marker("Unit");
    track->playerTemplate = Marker("Player");
    track->lastUnitTemplate = Marker("Last");
    track->unitHolder = &Engine::GameObject::Create("Holder", object)->transform();
    return track;
  };
  auto* single = make(1);
  auto* track = make(4);
  host.StepFrame(kStep);
  auto names = [](ProgressionTrackVisuals* t) {
    std::string joined;
    Engine::GameObject& holder = t->unitHolder->gameObject();
    for (int i = 0; i < holder.childCount(); ++i) joined += holder.GetChild(i)->name() + " ";
    return joined;
  };
  // There are as many markers as levels, the player's first: one level leaves just the player,
  // four add two plain units and the last one.
  EXPECT_EQ(names(single), "Player ");
  EXPECT_EQ(names(track), "Player Unit Unit Last ");

  // Neither 5 nor -1 may become the target of a track with four levels, while 4 itself is
  // accepted.
  track->SetSliderValue(5);
  track->SetSliderValue(-1);
  EXPECT_EQ(track->TargetValue(), 0.0f);
  track->SetSliderValue(4);
  auto* slider = track->gameObject().GetComponent<Engine::Slider>();
  host.StepFrame(0.25);  // a quarter of the gap per quarter second of a one-second transition
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  // The step is taken from what is left, not from the whole way: 1 + (4 - 1) * 0.25 = 1.75.
  host.StepFrame(0.25);
  EXPECT_FLOAT_EQ(slider->value(), 1.75f);
  host.StepFrames(200, 0.1);
  // Such easing comes ever closer without a fixed arrival, so the test asks for nearness instead
  // of equality.
  EXPECT_GT(slider->value(), 3.99f);
}

}  // namespace
}  // namespace Vantorel::Testing::Hud
