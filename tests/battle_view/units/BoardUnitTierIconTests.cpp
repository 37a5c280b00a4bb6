/*
 * Checks that the tier icon under a unit shows the sprite at the index of the unit's tier, and
 * that it hides and logs an exception when it cannot. Each icon is built from a JSON template made
 * in memory, instantiated beneath a spawned unit and given one frame to set itself up. The
 * template carries no tier, so the unit above the icon has to exist first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle_view/units/BoardUnitTierIconViewElement.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Image.hpp"
#include "tests/battle/units/UnitWorld.hpp"

namespace Vantorel::Testing::UnitViews {
namespace {

using Team = Units::UnitWorld::Team;

// The pictures proposed for tiers 0 to 3, rising in worth.
const std::vector<std::string> kTierPictures = {"Star", "Shield", "Gem", "Trophy"};

// The icon as a unit's template carries it: an image and the element pointing at it, with the
// first `icons` tier sprites.
std::shared_ptr<Engine::ObjectTemplate> TierIconTemplate(size_t icons, bool withImage = true) {
  // The sprite's position in this array is the tier it stands for. The icon count must not exceed
  // the four picture names, because they are indexed without a check.
  nlohmann::json sprites = nlohmann::json::array();
  for (size_t tier = 0; tier < icons; ++tier) {
    sprites.push_back({{"address", "Sprites/Icons/" + kTierPictures[tier]}, {"image", "Art/Icons/" + kTierPictures[tier] + ".svg"}});
  }
  nlohmann::json element = {{"$type", "BoardUnitTierIconViewElement"}, {"tierIcons", sprites}};
  // The reference points to id 1, the root object below, which carries the Image. Leaving it out
  // removes only the link, so the test can still read the Image component and see that it stayed
  // empty.
  if (withImage) element["tierIcon"] = {{"$id", 1}};
  const nlohmann::json root = {{"name", "TierIcon"}, {"id", 1}, {"components", {{{"$type", "Image"}}, element}}};
  auto objectTemplate = std::make_shared<Engine::ObjectTemplate>();
  objectTemplate->Deserialize(Engine::FieldReader(nlohmann::json{{"root", root}}, nullptr, "TierIcon"));
  return objectTemplate;
}

class BoardUnitTierIconTest : public ::testing::Test {
 protected:
  // A unit of the given tier with the icon under it, one frame on.
  Engine::GameObject* IconOverUnit(int tier, size_t icons, Engine::Vector2Int cell) {
    // The tier goes to the unit and not to the icon, so a correct picture proves that the element
    // read it from its parent.
    auto* unit = world.Spawn("T01", Team::Player, cell, tier);
    Engine::GameObject* icon = TierIconTemplate(icons)->Instantiate(&unit->gameObject().transform());
    world.Host().StepFrame();
    return icon;
  }

  Units::UnitWorld world;
};

TEST_F(BoardUnitTierIconTest, EachTierShowsItsOwnIcon) {
  for (int tier = 0; tier < 4; ++tier) {
    SCOPED_TRACE("tier " + std::to_string(tier));
    // The tier doubles as the column, which gives each unit a cell of its own.
    Engine::GameObject* icon = IconOverUnit(tier, 4, {tier, 0});
    EXPECT_TRUE(icon->activeSelf());
    const Engine::UiSprite& shown = icon->GetComponent<Engine::Image>()->sprite();
    EXPECT_EQ(shown.address, "Sprites/Icons/" + kTierPictures[static_cast<size_t>(tier)]);
    EXPECT_EQ(shown.image, "Art/Icons/" + kTierPictures[static_cast<size_t>(tier)] + ".svg");
  }
}

TEST_F(BoardUnitTierIconTest, StaysHiddenWithAnErrorWhenItCannotShowTheTier) {
  struct Case {
    const char* what;
    int tier;
    size_t icons;
    bool withImage;
    const char* logged;
  };
  // Three sprites cover tiers 0 to 2, so tier 3 is the first one without a picture. The last case
  // has enough sprites and fails for the missing image link alone.
  const Case cases[] = {
      {"a tier past the last sprite", 3, 3, true, "no icon for tier 3 of 3"},
      {"no sprites at all", 0, 0, true, "no icon for tier 0 of 0"},
      {"no image to show it on", 1, 4, false, "no tierIcon image set"},
  };
  int column = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case keeps a message logged by an earlier case from satisfying a
    // later one.
    Engine::ScopedLogCapture capture;
    auto* unit = world.Spawn("T01", Team::Player, {column++, 1}, c.tier);
    Engine::GameObject* icon = TierIconTemplate(c.icons, c.withImage)->Instantiate(&unit->gameObject().transform());
    world.Host().StepFrame();

    EXPECT_FALSE(icon->activeSelf());
    // A default sprite means no picture was assigned before the icon was hidden.
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite(), Engine::UiSprite{});
    bool reported = false;
    for (const std::string& message : capture->Messages(Engine::LogType::Exception)) {
      reported = reported || message.find(c.logged) != std::string::npos;
    }
    EXPECT_TRUE(reported) << c.logged;
  }
}

}  // namespace
}  // namespace Vantorel::Testing::UnitViews
