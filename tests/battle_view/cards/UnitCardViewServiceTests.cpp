/*
 * Checks the card-view service against the shipped metadata, first by asking it directly and then
 * through the views that show its pictures. SetUp creates the service with a recording logger and
 * registers it, so the views can use the same instance the tests question. The direct tests pair
 * values that have pictures, where nothing may be logged, with values that have none, where the
 * reports are compared word for word. Loads run as tasks, so a test awaits them or steps the host
 * before it looks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/cards/ICardService.hpp"
#include "battle_view/cards/FactionView.hpp"
#include "battle_view/cards/UnitCardPortraitView.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "platform/ui/Image.hpp"
#include "tests/battle_view/cards/CardFaceFixture.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

namespace Vantorel::Testing::CardFaces {
namespace {

using Vantorel::UnitCardViewService;
using Level = RecordingLogger::Level;

// The service over the shipped card-view metadata.
class UnitCardViewServiceTest : public ::testing::Test, public CardFaceFixture {
 protected:
  void SetUp() override {
    auto creating = UnitCardViewService::Create(logger);
    // A negative result means the task did not complete within the limit. The fatal assertion
    // leaves SetUp there, and googletest then skips the test body, which would otherwise use a
    // null service.
    ASSERT_GE(host.StepUntil([&] { return creating.IsCompleted(); }, 30), 0);
    service = creating.GetResult();
    ServiceLocator::GameServices::RegisterService<IUnitCardViewService>(service);
  }
  template <class T>
  T Await(Engine::Task<T> task) {
    // ASSERT_GE cannot be used here because it needs a function returning void. After a timeout
    // the failure is recorded and GetResult is still called.
    EXPECT_GE(host.StepUntil([&] { return task.IsCompleted(); }, 30), 0);
    return task.GetResult();
  }

  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::shared_ptr<UnitCardViewService> service;
};

TEST_F(UnitCardViewServiceTest, EveryShippedCardHasAPortraitAndEveryRoleAndFactionAnIcon) {
  const std::vector<std::string> ids = {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010",
                                        "011", "012", "013", "014", "015", "016", "017", "018", "901", "Boss"};
  for (const auto& id : ids) {
    auto portrait = Await(service->GetUnitPortraitSprite(id));
    ASSERT_TRUE(portrait) << id;
    EXPECT_NE(portrait->image().find("Art/Units/"), std::string::npos) << id;
  }
  for (UnitRoles role : {UnitRoles::Tank, UnitRoles::Melee, UnitRoles::Ranged}) {
    EXPECT_TRUE(Await(service->GetRoleSprite(role))) << Engine::EnumToString(role);
  }
  for (Factions faction : {Factions::Red, Factions::Blue, Factions::Yellow, Factions::Green, Factions::Black}) {
    EXPECT_TRUE(Await(service->GetFactionSprite(faction))) << Engine::EnumToString(faction);
    EXPECT_TRUE(Await(service->GetFactionPortraitBackgroundSprite(faction))) << Engine::EnumToString(faction);
    // {1, 0, 1, 1} is the colour given for a faction without metadata, as the next test shows, so
    // a different colour means the entry was found.
    EXPECT_NE(service->GetFactionBackgroundColor(faction), (Engine::Color{1, 0, 1, 1}));
  }
  EXPECT_TRUE(logger->entries.empty());
  EXPECT_EQ(Await(service->GetFactionSprite(Factions::Red))->address(), "Sprites/Icons/Fire");
}

TEST_F(UnitCardViewServiceTest, ValuesWithoutPicturesAreReportedAndGiveNone) {
  EXPECT_FALSE(Await(service->GetRoleSprite(UnitRoles::Neutral)));
  EXPECT_EQ(logger->Lines(Level::Warning), (std::vector<std::string>{"[Cards]Should CardConfig have a 'Neutral' value?"}));

  EXPECT_EQ(service->GetFactionBackgroundColor(Factions::NoFaction), (Engine::Color{1, 0, 1, 1}));
  EXPECT_FALSE(Await(service->GetFactionSprite(Factions::NoFaction)));
  // Two equal lines, one from the colour lookup and one from the icon lookup above. The Neutral
  // warning is not among them because Lines picks out a single level.
  EXPECT_EQ(logger->Lines(Level::Error), (std::vector<std::string>(2, "[Cards]Faction 'NoFaction' doesn't have a metadata config")));

  auto unknown = service->GetUnitPortraitSprite("999");
  // An unknown id fails before any frame is stepped: the task comes back already faulted, so it is
  // checked without Await, and the exception appears when the result is taken.
  ASSERT_TRUE(unknown.IsCompleted());
  EXPECT_TRUE(unknown.IsFaulted());
  EXPECT_THROW(unknown.GetResult(), Engine::MissingReferenceException);
}

TEST_F(UnitCardViewServiceTest, CardFacesShowTheLoadedPicturesAndKeepThemWhenALoadFails) {
  auto* faction = Make<FactionView>("Faction");
  faction->factionIcon = Engine::GameObject::Create("Icon", &faction->gameObject())->AddComponent<Engine::Image>();
  faction->background = Engine::GameObject::Create("Back", &faction->gameObject())->AddComponent<Engine::Image>();
  faction->SetupAndUpdate(Factions::Blue).Forget();
  auto* portrait = Make<UnitCardPortraitView>("Portrait");
  portrait->portraitImage = Engine::GameObject::Create("Picture", &portrait->gameObject())->AddComponent<Engine::Image>();
  portrait->SetupAndUpdate(Card({.id = "002"})).Forget();
  // Neither task is awaited, so these frames give both loads time to finish before the pictures
  // are read.
  host.StepFrames(3);
  EXPECT_EQ(faction->factionIcon->sprite().address, "Sprites/Icons/Snowflake");
  EXPECT_EQ(faction->background->color(), service->GetFactionBackgroundColor(Factions::Blue));
  EXPECT_EQ(portrait->portraitImage->sprite().address, "Sprites/Units/Ironhide");

  // A card no portrait metadata names: the face keeps its last picture.
  portrait->SetupAndUpdate(Card({.id = "999"})).Forget();
  host.StepFrames(3);
  EXPECT_EQ(portrait->portraitImage->sprite().address, "Sprites/Units/Ironhide");
  // A faction without metadata has no picture at all.
  faction->SetupAndUpdate(Factions::NoFaction).Forget();
  host.StepFrames(3);
  EXPECT_EQ(faction->factionIcon->sprite(), Engine::UiSprite{});
}

}  // namespace
}  // namespace Vantorel::Testing::CardFaces
