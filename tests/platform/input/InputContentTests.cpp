/*
 * Writes object templates as JSON into a temporary content folder, loads them through a headless
 * host and instantiates them. The good template must give its components the values from the file.
 * The bad ones must fail with a message that names the file, the object and the component, and
 * leave no objects behind in the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/ContentException.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/PhysicsRaycaster.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::ObjectTemplate;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::ContentTest::ContentFolder;

namespace {

// Both arguments are pasted in as raw JSON, so they must bring their own brackets and quotes, as
// in [2, 3].
std::string EyeAndUnit(const std::string& mask, const std::string& size) {
  return R"({"$type": "ObjectTemplate", "address": "Templates/Board", "root": {"name": "Board", "children": [
    {"name": "Eye", "components": [{"$type": "PhysicsRaycaster", "eventMask": )" + mask + R"(, "maxRayDistance": 40}]},
    {"name": "Unit", "layer": 8, "components": [{"$type": "BoxCollider", "center": [0, 0.5], "size": )" + size +
         R"(}]}]}})";
}

}  // namespace

TEST(InputContent, RaycastersAndBoxCollidersLoadTheirDesignerFieldsAndRefuseBadOnes) {
  Engine::RegisterPhysicsTypes();
  ContentFolder folder;
  folder.Write("Templates/Board.json", EyeAndUnit(R"(["BoardUnit", "PlayerInput"])", "[2, 3]"));
  folder.Write("Templates/Misspelt.json", R"({"$type": "ObjectTemplate", "address": "Templates/Misspelt", "root": {
    "name": "Eye", "components": [{"$type": "PhysicsRaycaster", "eventMask": ["BoardUnits"]}]}})");
  folder.Write("Templates/Negative.json", R"({"$type": "ObjectTemplate", "address": "Templates/Negative", "root": {
    "name": "Unit", "components": [{"$type": "BoxCollider", "size": [1, -1]}]}})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  // Stepping one frame between the request and GetResult lets the load finish; the result is read
  // without any further waiting.
  const auto load = [&host](const char* address) {
    auto task = host.Content().LoadAssetAsync<ObjectTemplate>(address);
    host.StepFrame();
    return task.GetResult();
  };

  GameObject* board = load("Templates/Board")->Instantiate();
  auto* eye = board->FindChild("Eye")->GetComponent<Engine::PhysicsRaycaster>();
  auto* box = board->FindChild("Unit")->GetComponent<Engine::BoxCollider>();
  ASSERT_TRUE(eye && box);
  // The mask is compared with one built from the same two layer names, so the test does not depend
  // on their layer numbers.
  EXPECT_EQ(eye->eventMask(), Engine::LayerMask::GetMask("BoardUnit", "PlayerInput"));
  EXPECT_FLOAT_EQ(eye->maxRayDistance(), 40.0f);
  EXPECT_EQ(box->center(), (Engine::Vector2{0, 0.5f}));
  EXPECT_EQ(box->size(), (Engine::Vector2{2, 3}));

  struct Bad {
    const char* address;
    const char* message;
  };
  const Bad bad[] = {
      {"Templates/Misspelt",
       "Templates/Misspelt.json: object 'Eye': component 'PhysicsRaycaster': LayerMask::GetMask: no layer is named "
       "\"BoardUnits\""},
      {"Templates/Negative",
       "Templates/Negative.json: object 'Unit': component 'BoxCollider': BoxCollider: size (1.000000, -1.000000) "
       "must be finite and not negative"},
  };
  for (const Bad& c : bad) {
    SCOPED_TRACE(c.address);
    // Loading a bad template succeeds. The field values are refused when an object is built from
    // it, so the load stays outside the try block.
    const auto unusable = load(c.address);
    try {
      unusable->Instantiate();
      // This records a failure without throwing, so the catch below does not see it and the next
      // row still runs.
      ADD_FAILURE() << "instantiated";
    } catch (const Engine::ContentException& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // The one collider is the good board's. The Negative template, refused at its collider's size,
  // would make it 2 if its partly built object had stayed in the scene.
  EXPECT_EQ(host.Scenes().FindObjectsOfType<Engine::BoxCollider>(true).size(), 1u) << "nothing half built is left";
}
