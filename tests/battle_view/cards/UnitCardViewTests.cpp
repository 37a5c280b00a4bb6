/*
 * Exercises a unit card's face as cards are bound to it, replaced and changed. Face wires up a
 * view by hand, Setup binds a card, and the level text is read after a stepped frame, while the
 * name is there at once. Several tests count the handlers on the card's own events: a face with a
 * level view holds one on the card it shows, and none on a card it has left or after it is
 * destroyed. The others cover reuse of the rarity frame and the tag for a newly gained card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle_view/cards/UnitCardLevelView.hpp"
#include "battle_view/cards/UnitCardRarityView.hpp"
#include "battle_view/cards/UnitCardView.hpp"
#include "battle_view/cards/UnitGachaCardView.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/ui/Text.hpp"
#include "tests/battle_view/cards/CardFaceFixture.hpp"

namespace Vantorel::Testing::CardFaces {
namespace {

using Vantorel::UnitCardView;

// A frame template made for one rarity.
std::shared_ptr<Engine::ObjectTemplate> FrameTemplate(const std::string& name, Rarities madeFor) {
  // ViewObject carries the rarity as its enum number, and the root's name is what FrameName later
  // reads to tell which template was used.
  const nlohmann::json data = {
      {"root", {{"name", name}, {"components", {{{"$type", "UnitCardRarityView"}, {"ViewObject", static_cast<int>(madeFor)}}}}}}};
  auto frame = std::make_shared<Engine::ObjectTemplate>();
  frame->Deserialize(Engine::FieldReader(data, nullptr, name));
  return frame;
}

class UnitCardViewTest : public ::testing::Test, public CardFaceFixture {
 protected:
  // A card face with a level text ("{0}/{1}") and a frame parent with both frame templates.
  template <class TView = UnitCardView>
  TView* Face(bool withLevel = true) {
    auto* face = Make<TView>("Card");
    // Without a level, levelView and rankView stay unset, so LevelText must not be called on such
    // a face.
    if (withLevel) {
      auto* level = Make<UnitCardLevelView>("Level", &face->gameObject());
      level->gameObject().template AddComponent<Engine::Text>();
      level->Text().useCustomStringFormat = true;
      level->Text().textFormat = "{0}/{1}";
      face->levelView = level;
      face->rankView = Make<UnitCardRankView>("Stars", &face->gameObject());
    }
    face->nameText = Engine::GameObject::Create("Name", &face->gameObject())->template AddComponent<Engine::Text>();
    face->rarityFrameParent = &Engine::GameObject::Create("Frame", &face->gameObject())->transform();
    face->commonFrameTemplate = FrameTemplate("CommonFrame", Rarities::Common);
    face->rareFrameTemplate = FrameTemplate("RareFrame", Rarities::Rare);
    return face;
  }
  static std::string LevelText(UnitCardView* face) { return face->levelView->TextComponent()->text(); }
  static std::string FrameName(UnitCardView* face) { return face->InstancedCardRarityView->gameObject().name(); }
};

TEST_F(UnitCardViewTest, ShowsTheCardAndFollowsItsLevelUntilRebound) {
  auto* face = Face();
  auto ironhide = Card({.id = "002", .name = "Ironhide", .level = 0});
  face->Setup(ironhide);
  EXPECT_EQ(face->nameText->text(), "Ironhide");  // the card's name as configured, not localised
  host.StepFrame();
  // Levels are stored from zero and shown from one, so level 0 reads as 1. The cap comes from the
  // rank: 3 here, 5 after one rank up and 7 for the archer at rank 2.
  EXPECT_EQ(LevelText(face), "1/3");

  ironhide->DEBUG_ChangePlayerCardLevelByAmount(1);
  host.StepFrame();
  EXPECT_EQ(LevelText(face), "2/3");
  ironhide->DEBUG_ChangePlayerCardRankByAmount(1);  // the cap follows the rank
  host.StepFrame();
  EXPECT_EQ(LevelText(face), "2/5");

  auto archer = Card({.id = "003", .name = "Ember Archer", .level = 4, .rank = 2});
  face->Setup(archer);
  host.StepFrame();
  EXPECT_EQ(LevelText(face), "5/7");
  // The old card still changes after the rebind. The handler count of zero shows that the face
  // unsubscribed, not merely that it ignored the event.
  ironhide->DEBUG_ChangePlayerCardLevelByAmount(1);
  host.StepFrame();
  EXPECT_EQ(LevelText(face), "5/7");
  EXPECT_EQ(ironhide->OnUnitCardLevelChanged.Count(), 0u);
}

TEST_F(UnitCardViewTest, AFaceWithoutALevelViewNeverFollowsTheCardsLevel) {
  auto* face = Face(false);
  auto card = Card();
  face->Setup(card);
  host.StepFrame();
  EXPECT_EQ(card->OnUnitCardLevelChanged.Count(), 0u);
}

// Rebinding while the first binding still waits for its first redraw (the services have not
// started yet) must leave only the new card followed: the old card's level events are not
// the face's business any more.
TEST_F(UnitCardViewTest, ARebindDuringAPendingRedrawFollowsOnlyTheNewCard) {
  // A new scope not yet marked as initialised, so the card services are registered again in it.
  // The redraws wait until SetInitialized, and the frame after it settles them together.
  ScopedGameServices notStarted;
  RegisterCardServices();
  auto* face = Face();
  auto first = Card({.id = "002", .name = "Ironhide", .level = 0});
  auto second = Card({.id = "003", .name = "Ember Archer", .level = 1});
  face->Setup(first);
  face->Setup(second);
  face->Setup(second);  // twice the same card: still one handler
  ServiceLocator::GameServices::SetInitialized();
  host.StepFrame();

  EXPECT_EQ(first->OnUnitCardLevelChanged.Count(), 0u);
  EXPECT_EQ(first->OnUnitCardRankChanged.Count(), 0u);
  EXPECT_EQ(second->OnUnitCardLevelChanged.Count(), 1u);
  EXPECT_EQ(LevelText(face), "2/3");
  first->DEBUG_ChangePlayerCardLevelByAmount(1);
  host.StepFrame();
  EXPECT_EQ(LevelText(face), "2/3");
}

TEST_F(UnitCardViewTest, TheRarityFrameIsKeptForTheSameRarityAndRareHasItsOwn) {
  auto* face = Face();
  struct Step {
    const char* rarity;
    const char* frame;
    bool sameObject;
  };
  // sameObject compares with the frame of the step before, so it is false at the first step. The
  // six steps change the frame four times: Common, Rare, the common one for Epic, which has no
  // template here, and Rare again. Only the last may be left under the parent at the end.
  const Step steps[] = {{"Common", "CommonFrame", false}, {"Common", "CommonFrame", true}, {"Rare", "RareFrame", false},
                        {"Epic", "CommonFrame", false},  {"Rare", "RareFrame", false},     {"Rare", "RareFrame", true}};
  Engine::Ref<UnitCardRarityView> previous;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.rarity);
    face->Setup(Card({.rarity = step.rarity}));
    ASSERT_TRUE(face->InstancedCardRarityView);
    EXPECT_EQ(FrameName(face), step.frame);
    EXPECT_EQ(previous && previous.Get() == face->InstancedCardRarityView.Get(), step.sameObject);
    previous = face->InstancedCardRarityView;
    host.StepFrame();
  }
  EXPECT_EQ(face->rarityFrameParent->childCount(), 1);
}

TEST_F(UnitCardViewTest, AGachaFaceTagsACardJustGainedOnlyTheFirstTime) {
  tables->recentlyOwned.insert("011");
  auto pyromancer = Card({.id = "011", .name = "Pyromancer", .rarity = "Legendary"});
  auto* first = Face<UnitGachaCardView>();
  auto* second = Face<UnitGachaCardView>();
  for (auto* face : {first, second}) face->newTag = Engine::GameObject::Create("New", &face->gameObject());

  first->Setup(pyromancer);
  // The same card on a second face gets no tag, so the mark set in recentlyOwned counts for the
  // first Setup only.
  second->Setup(pyromancer);
  EXPECT_TRUE(first->newTag->activeSelf());
  EXPECT_FALSE(second->newTag->activeSelf());
}

TEST_F(UnitCardViewTest, ADestroyedFaceLetsGoOfItsCard) {
  auto* face = Face();
  auto card = Card();
  face->Setup(card);
  host.StepFrame();
  EXPECT_EQ(card->OnUnitCardLevelChanged.Count(), 1u);
  // The test's pointer keeps the card alive longer than the face, so a handler left behind would
  // be called for a destroyed view at the next level change. The frame lets the destruction take
  // effect before the count is read.
  Engine::Object::Destroy(&face->gameObject());
  host.StepFrame();
  EXPECT_EQ(card->OnUnitCardLevelChanged.Count(), 0u);
}

}  // namespace
}  // namespace Vantorel::Testing::CardFaces
