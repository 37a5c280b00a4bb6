/*
 * Checks which objects a pointer ray reports and in what order, both from the merged list and from
 * where a press lands. A fake screen-space raycaster with fixed hits is registered beside the
 * fixture's world raycaster, and RaycastAll is compared with the expected names. Press and Release
 * then go through the same ordering, and the fixture's log shows who received them. The second
 * test narrows and widens what the physics raycaster can see, then takes its camera away.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/EventSystem.hpp"
#include "tests/platform/input/PointerFixture.hpp"

using Engine::GameObject;
using Engine::RaycastResult;
using Vantorel::Testing::PointerFixture;
using Log = std::vector<std::string>;

namespace {

// A canvas's raycaster as the event system sees it: fixed hits wherever the pointer is.
class FakeOverlay final : public Engine::IPointerRaycaster {
 public:
  explicit FakeOverlay(std::vector<RaycastResult> hits) : hits_(std::move(hits)) {}
  bool IsOverlay() const override { return true; }
  void Raycast(const Engine::PointerEventData&, std::vector<RaycastResult>& results) const override {
    results.insert(results.end(), hits_.begin(), hits_.end());
  }

 private:
  std::vector<RaycastResult> hits_;
};

// Sets just the three fields the test needs. The others keep their defaults, and the press below
// expects such a hit to come without a camera.
RaycastResult OverlayHit(GameObject* object, int sortingOrder, int depth) {
  RaycastResult hit;
  hit.gameObject = object;
  hit.sortingOrder = sortingOrder;
  hit.depth = depth;
  return hit;
}

// Turns hits into names in the order given, so that a failed comparison prints readable text. Each
// hit must carry an object, because the pointer is followed unchecked.
std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
  std::vector<std::string> names;
  for (const RaycastResult& result : results) names.push_back(result.gameObject->name());
  return names;
}

}  // namespace

TEST(PointerRaycast, OverlayHitsOutrankWorldHitsAndEachGroupIsSortedBestFirst) {
  PointerFixture f;
  f.Unit("Near", {0, 0, 1});
  f.Unit("Far", {0, 0, 4});
  GameObject* low = GameObject::Create("Low canvas");
  GameObject* highBack = GameObject::Create("High canvas, back");
  GameObject* highFront = GameObject::Create("High canvas, front");
  GameObject* hidden = GameObject::Create("Hidden");
  // The hidden object's hit has the highest sorting order, 9, so it would head the list if
  // inactive objects were not dropped.
  hidden->SetActive(false);
  // Registered before the world raycaster's turn comes, and in an order that is not the answer.
  FakeOverlay overlay({OverlayHit(low, 1, 9), OverlayHit(highBack, 5, 0), OverlayHit(hidden, 9, 9),
                       OverlayHit(highFront, 5, 3)});
  // The event system is handed the address of a local, which is destroyed before the fixture, so
  // it is taken out again below.
  f.host.Events().AddRaycaster(&overlay);

  Engine::PointerEventData data;
  data.position = {50, 50};
  // Sorting order decides first and depth breaks ties: 5 with depth 3 beats 5 with depth 0, and
  // order 1 comes after both despite its depth of 9. The world hits follow, nearest first.
  EXPECT_EQ(Names(f.host.Events().RaycastAll(data)),
            (Log{"High canvas, front", "High canvas, back", "Low canvas", "Near hit box", "Far hit box"}));

  // The press goes to the best hit: the button over the board, not the unit under it.
  auto* button = highFront->AddComponent<Vantorel::Testing::PointerRecorder>(&f.log);
  f.host.Events().Press(-1, {50, 50});
  f.host.Events().Release(-1, {50, 50});
  EXPECT_EQ(f.Frame(), (Log{"down High canvas, front -1", "up High canvas, front -1", "click High canvas, front -1"}));
  ASSERT_FALSE(button->received.empty());
  EXPECT_EQ(button->received.front().pressEventCamera, nullptr) << "a screen-space canvas has no camera";

  // With the overlay gone the same press reaches the board. The ray hits "Near hit box", yet the
  // event is logged for the unit "Near".
  f.host.Events().RemoveRaycaster(&overlay);
  f.host.Events().Press(-1, {50, 50});
  EXPECT_EQ(f.Frame(), (Log{"down Near -1"}));
}

TEST(PointerRaycast, ThePhysicsRaycasterSeesOnlyItsLayersAndNothingWithoutACamera) {
  PointerFixture f;
  f.Unit("Unit", {0, 0, 0});
  GameObject* input = GameObject::Create("Input catcher");
  input->SetLayer(Engine::LayerMask::NameToLayer("PlayerInput"));
  // One unit closer to the camera than the unit's z of 0, so it must come first once its layer is
  // let through.
  input->transform().SetPosition({0, 0, -1});
  input->AddComponent<Engine::BoxCollider>()->SetSize({9, 9});

  Engine::PointerEventData data;
  data.position = {50, 50};
  EXPECT_EQ(Names(f.host.Events().RaycastAll(data)), (Log{"Unit hit box"}));
  f.raycaster->SetEventMask(Engine::LayerMask::GetMask("BoardUnit", "PlayerInput"));
  EXPECT_EQ(Names(f.host.Events().RaycastAll(data)), (Log{"Input catcher", "Unit hit box"}));
  // The length lies between the two distances: the ray still reaches the catcher but ends before
  // the unit behind it.
  f.raycaster->SetMaxRayDistance(9.5f);
  EXPECT_EQ(Names(f.host.Events().RaycastAll(data)), (Log{"Input catcher"}));
  f.raycaster->SetEnabled(false);
  EXPECT_EQ(Names(f.host.Events().RaycastAll(data)), Log{});
  f.raycaster->SetEnabled(true);

  f.host.Events().SetPointerCamera(nullptr);
  EXPECT_EQ(Names(f.host.Events().RaycastAll(data)), Log{});
  // A world position needs the camera to become a pointer position, so this is refused without
  // one. The screen press on the next line is refused for its NaN coordinate instead.
  EXPECT_THROW(f.host.Events().PressAtWorld(0, {0, 0, 0}), std::logic_error);
  EXPECT_THROW(f.host.Events().Press(0, {std::numeric_limits<float>::quiet_NaN(), 0}), std::invalid_argument);
  // Runs a frame so that a press queued by mistake would show up as pressed.
  f.host.StepFrame();
  EXPECT_FALSE(f.host.Events().IsPointerPressed(0)) << "nothing refused was queued";
}
