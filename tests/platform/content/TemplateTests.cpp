/*
 * Templates are loaded from JSON as assets and then instantiated, to check what an instance owns,
 * what it shares and when a fault shows up. Load steps one frame to finish the asset task;
 * Instantiate then builds the objects at once. A wrong component type already fails the load,
 * while a field value of the wrong kind passes it and throws from Instantiate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "tests/platform/content/ContentTestTypes.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::ObjectTemplate;
using Engine::Quaternion;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;
using namespace Vantorel::Testing::ContentTest;

namespace {

// `maxValue` is pasted in as raw JSON: 50 becomes a number, while "lots" with its quotes becomes a
// string the field cannot read. The bar's owner names id 1, the unit object, yet the field is
// expected to hold that object's Health, so an object id also serves for a component on it.
std::string UnitTemplate(const std::string& address, const std::string& maxValue, const std::string& healthType = "Health") {
  return R"({"$type": "ObjectTemplate", "address": ")" + address + R"(", "root": {
    "name": "Unit", "id": 1, "rotation": [0, 0, 45],
    "components": [{"$type": ")" + healthType + R"(", "id": 10, "max": )" + maxValue +
         R"(, "bar": {"$id": 11}, "stage": {"$ref": "Stages/One"}}],
    "children": [{"name": "Bar", "id": 2, "position": [0, 1, 0], "components": [
      {"$type": "HealthBar", "id": 11, "label": "HP", "owner": {"$id": 1}, "frame": {"$id": 2}}]}]}})";
}

// GetResult throws if the load failed, so this suits only templates that are expected to load.
std::shared_ptr<ObjectTemplate> Load(EngineHost& host, const std::string& address) {
  auto task = host.Content().LoadAssetAsync<ObjectTemplate>(address);
  host.StepFrame();
  return task.GetResult();
}

}  // namespace

TEST(Template, EachInstanceIsAFreshCopyWithItsOwnInternalReferences) {
  ContentFolder folder;
  folder.Write("Templates/Unit.json", UnitTemplate("Templates/Unit", "50"));
  // The template's "$ref" is matched against the address written inside this file, Stages/One, not
  // against the file name, which is lower case.
  folder.Write("Stages/one.json", R"({"$type": "TestStageConfig", "address": "Stages/One", "order": 1})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto unit = Load(host, "Templates/Unit");
  GameObject* board = GameObject::Create("Board");
  // Moved and turned so that local and world placement differ; with the board at the origin,
  // mixing them up would go unnoticed.
  board->transform().SetPosition({10, 0, 0});
  board->transform().SetRotation(Quaternion::Euler(0, 0, 90));

  // The position is in world space even though a parent is given: the copy is later found at (1,
  // 2, 0), not offset by the board's 10.
  GameObject* first = unit->Instantiate(&board->transform(), {1, 2, 0});
  GameObject* second = Engine::Instantiate(*unit, &board->transform(), {3, 4, 0});
  ASSERT_NE(first, second);
  for (GameObject* copy : {first, second}) {
    auto* health = copy->GetComponent<Health>();
    GameObject* bar = copy->FindChild("Bar");
    ASSERT_TRUE(health && bar);
    auto* healthBar = bar->GetComponent<HealthBar>();
    EXPECT_EQ(copy->parent(), board);
    EXPECT_EQ(health->bar.Get(), healthBar) << "bound inside its own copy";
    EXPECT_EQ(healthBar->owner.Get(), health);
    EXPECT_EQ(healthBar->frame.Get(), bar);
    EXPECT_EQ(healthBar->label, "HP");
    EXPECT_EQ(health->maxSeenInAwake, 50) << "fields are set before Awake";
    // When a position is passed without a rotation, the copy has no world rotation: neither the
    // template's 45 degrees nor the board's 90 show up.
    EXPECT_LT(Quaternion::Angle(copy->transform().rotation(), Quaternion::identity()), 0.01f);
    EXPECT_LT(Vector3::Distance(bar->transform().localPosition(), {0, 1, 0}), 1e-5f);
    ASSERT_TRUE(health->stage);
    EXPECT_EQ(health->stage->order, 1);
  }
  EXPECT_LT(Vector3::Distance(first->transform().position(), {1, 2, 0}), 1e-4f);
  EXPECT_LT(Vector3::Distance(second->transform().position(), {3, 4, 0}), 1e-4f);
  EXPECT_EQ(first->GetComponent<Health>()->stage, second->GetComponent<Health>()->stage) << "assets are shared";
  // Plain fields belong to the copy, unlike the stage asset above: changing one max to 1 leaves
  // the other at 50.
  first->GetComponent<Health>()->max = 1;
  EXPECT_EQ(second->GetComponent<Health>()->max, 50);

  // Without a parent and a position: the active scene's root, with the template's own rotation.
  GameObject* loose = unit->Instantiate();
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(loose->scene(), host.Scenes().GetActiveScene());
  EXPECT_NEAR(loose->transform().eulerAngles().z, 45.0f, 1e-3f);
}

TEST(Template, AFieldThatCannotBeReadLeavesNothingBehind) {
  ContentFolder folder;
  // The fault sits in a field value, so this template still loads and the error waits for
  // Instantiate.
  folder.Write("Templates/Bad.json", UnitTemplate("Templates/Bad", R"("lots")"));
  folder.Write("Templates/Broken.json", UnitTemplate("Templates/Broken", "1", "Nope"));
  folder.Write("Stages/one.json", R"({"$type": "TestStageConfig", "address": "Stages/One"})");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto bad = Load(host, "Templates/Bad");
  GameObject::Create("Board");
  // Counted after the board is made, so the same number after the throw means that no partly built
  // unit stayed in the scene.
  int roots = host.Scenes().GetActiveScene().rootCount();
  try {
    bad->Instantiate();
    ADD_FAILURE() << "instantiated";
  } catch (const Engine::ContentException& error) {
    EXPECT_STREQ(error.what(),
                 "Templates/Bad.json: object 'Unit': component 'Health': field 'max': expected a whole number, got \"lots\"");
  }
  EXPECT_EQ(host.Scenes().GetActiveScene().rootCount(), roots);
  // The bar is on a child object of the template, so this also rules out a leftover below the
  // root.
  EXPECT_TRUE(host.Scenes().FindObjectsOfType<HealthBar>(true).empty());

  // Structural faults are found when the template loads.
  auto broken = host.Content().LoadAssetAsync<ObjectTemplate>("Templates/Broken");
  host.StepFrame();
  try {
    broken.GetResult();
    ADD_FAILURE() << "loaded";
  } catch (const Engine::ContentException& error) {
    EXPECT_STREQ(error.what(),
                 "Unable to load asset with address 'Templates/Broken': Templates/Broken.json: object 'Unit': component "
                 "'Nope': 'Nope' is not a registered component type");
  }
}
