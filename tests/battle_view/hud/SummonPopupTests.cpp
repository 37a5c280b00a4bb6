/*
 * Drives the unit preparation popup through its states: a fixture builds the object tree in code
 * and registers the fake deck and summon service, then each test sets the game state, opens the
 * popup and taps or steps frames. Outcomes are read from the views' visibility, the fake service's
 * record and the stage's count of started encounters. The state is set before the popup opens, and
 * later changes reach it while it is open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/hud/ChooseSummonUnitView.hpp"
#include "battle_view/hud/UnitPreparationPopupView.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UIContainer.hpp"
#include "stages/run/ISummonService.hpp"
#include "tests/battle_view/cards/CardFaceFixture.hpp"
#include "tests/battle_view/hud/ScriptedStageRun.hpp"
#include "tests/battle_view/hud/SummonFakes.hpp"

namespace Vantorel::Testing::Hud {
namespace {

std::shared_ptr<Engine::ObjectTemplate> PipTemplate() {
  // A braced list of key-value pairs becomes a JSON object, and the extra braces around it make
  // `components` an array of one object. `Pips` reads the Toggle through `isOn`.
  const nlohmann::json data = {{"root", {{"name", "Pip"}, {"components", {{{"$type", "Toggle"}}}}}}};
  auto pip = std::make_shared<Engine::ObjectTemplate>();
  pip->Deserialize(Engine::FieldReader(data, nullptr, "Pip"));
  return pip;
}

class SummonPopupTest : public ::testing::Test, public StageRunFixture {
 protected:
  SummonPopupTest() {
    // The count is static and outlives a test, so it is cleared here and again in the destructor;
    // a 1 left behind would block card taps in the next test.
    DraggableObject::DraggableBeingDraggedCount = 0;
    // Four cards against three faces, so the second draw starts with "006" and can be told from
    // the first.
    for (const char* id : {"002", "003", "004", "006"}) deck->cards.push_back(Card(id));
    ServiceLocator::GameServices::RegisterService<ICardService>(deck);
    ServiceLocator::GameServices::RegisterService<ISummonService>(summons);
  }
  ~SummonPopupTest() override { DraggableObject::DraggableBeingDraggedCount = 0; }

  static std::shared_ptr<UnitCard> Card(const std::string& id) {
    CardFaces::CardTraits traits;
    traits.id = id;
    traits.name = "Card " + id;
    return std::make_shared<UnitCard>(CardFaces::CardFaceFixture::Config(traits));
  }

  // The popup as its scene lays it out: three card faces, a pip row, a single summon button,
  // the warning, the fight-ready screen and its start button.
  UnitPreparationPopupView* OpenPopup() {
    auto* root = Engine::GameObject::Create("SummonUnitPopup");
    root->SetActive(false);  // the scene's references are bound before its components wake
    auto* popup = root->AddComponent<UnitPreparationPopupView>();
    auto* choose = Engine::GameObject::Create("Choose", root)->AddComponent<ChooseSummonUnitView>();
    choose->summonQuantityFeedbackTemplate = PipTemplate();
    choose->summonQuantityParent = &Engine::GameObject::Create("Pips", &choose->gameObject())->transform();
    for (int i = 0; i < 3; ++i) {
      auto* face = Engine::GameObject::Create("Card" + std::to_string(i), &choose->gameObject())->AddComponent<SummonUnitCardView>();
      face->nameText = face->gameObject().AddComponent<Engine::Text>();
      auto* button = face->gameObject().AddComponent<SummonUnitButton>();
      button->button = face->gameObject().AddComponent<Engine::Button>();
      face->summonButton = button;
      // Faces start hidden, so a face listed by `ShownCards` was switched on by the popup.
      face->gameObject().SetActive(false);
      choose->preInstantiatedUnitCardsArray.emplace_back(face);
    }
    auto* random = Engine::GameObject::Create("Random", root)->AddComponent<RandomSummonUnitView>();
    auto* single = Engine::GameObject::Create("Summon", &random->gameObject())->AddComponent<SummonUnitButton>();
    single->button = single->gameObject().AddComponent<Engine::Button>();
    random->summonUnitButton = single;
    popup->chooseUnitsView = choose;
    popup->randomUnitView = random;
    auto* warning = Engine::GameObject::Create("NotEnoughSpace", root)->AddComponent<Engine::UIContainer>();
    popup->notEnoughSpaceWarning = warning;
    // Not hidden here, so a test that finds it inactive sees the popup's own doing.
    popup->fightReadyScreen = Engine::GameObject::Create("FightReady", root);
    popup->startFightButton = Engine::GameObject::Create("Start", popup->fightReadyScreen.Get())->AddComponent<Engine::Button>();
    // Comes after all the bindings because the tree wakes here; one frame then runs before a test
    // looks at it.
    root->SetActive(true);
    host.StepFrame();
    return popup;
  }
  static std::vector<std::string> ShownCards(UnitPreparationPopupView* popup) {
    std::vector<std::string> shown;
    for (auto& face : popup->chooseUnitsView->preInstantiatedUnitCardsArray) {
      // Hidden faces are skipped before their card is read, as they may hold none.
      if (face->gameObject().activeSelf()) shown.push_back(face->CurrentUnitCard->CardConfig()->ID());
    }
    return shown;
  }
  static std::vector<bool> Pips(UnitPreparationPopupView* popup) {
    std::vector<bool> pips;
    for (auto& pip : popup->chooseUnitsView->summonQuantityInstances) pips.push_back(pip->isOn());
    return pips;
  }
  // Raises the click event directly instead of sending a press and release, so screen position
  // plays no part.
  static void Tap(SummonUnitCardView* face) { face->summonButton->button->onClick().Invoke(); }

  // Held by concrete type because tests set fields the service interfaces lack. Both members exist
  // before the constructor body, which fills the deck and registers them.
  std::shared_ptr<DealtDeck> deck = std::make_shared<DealtDeck>();
  std::shared_ptr<CountedSummons> summons = std::make_shared<CountedSummons>();
};

TEST_F(SummonPopupTest, OffersThreeDrawnCardsSummonsATappedOneAndThenShowsTheFightReadyScreen) {
  SetState(GameStateNames::PlayerSummonPreparation);
  auto* popup = OpenPopup();
  EXPECT_EQ(ShownCards(popup), (std::vector<std::string>{"002", "003", "004"}));
  EXPECT_FALSE(popup->randomUnitView->gameObject().activeSelf());
  EXPECT_FALSE(popup->fightReadyScreen->activeSelf());
  EXPECT_EQ(Pips(popup), (std::vector<bool>{true, true, true}));

  Tap(popup->chooseUnitsView->preInstantiatedUnitCardsArray[1].Get());
  EXPECT_EQ(summons->summons, (std::vector<std::string>{"003"}));
  EXPECT_EQ(Pips(popup), (std::vector<bool>{true, true, false}));
  // The draw index stood at 3, so indices 3, 4 % 4 = 0 and 5 % 4 = 1 follow.
  EXPECT_EQ(ShownCards(popup), (std::vector<std::string>{"006", "002", "003"}));  // drawn again

  // One summon is spent, so the two taps below take `remaining` from 2 to 0, and the hook changes
  // the state from within the last tap. The first takes "006"; the redraw starts at 6 % 4 = 2, so
  // the second takes "004".
  summons->onLastSummon = [this] { SetState(GameStateNames::PlayerGridPreparation); };
  for (int summon = 0; summon < 2; ++summon) {
    host.StepFrame();  // the button cools down for a frame after a tap
    Tap(popup->chooseUnitsView->preInstantiatedUnitCardsArray[0].Get());
  }
  EXPECT_EQ(summons->summons, (std::vector<std::string>{"003", "006", "004"}));
  EXPECT_EQ(Pips(popup), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(popup->chooseUnitsView->gameObject().activeSelf());
  EXPECT_TRUE(popup->fightReadyScreen->activeSelf());

  host.StepFrame();
  popup->startFightButton->onClick().Invoke();
  EXPECT_EQ(stage->encountersStarted, 1);
}

TEST_F(SummonPopupTest, NeitherACardNorTheStartButtonReactsWhileAUnitIsHeld) {
  SetState(GameStateNames::PlayerSummonPreparation);
  auto* popup = OpenPopup();
  // Stays at 1 for the rest of the test, so it holds back both the card tap and, after the state
  // change, the start button.
  DraggableObject::DraggableBeingDraggedCount = 1;
  Tap(popup->chooseUnitsView->preInstantiatedUnitCardsArray[0].Get());
  EXPECT_TRUE(summons->summons.empty());
  SetState(GameStateNames::PlayerGridPreparation);
  host.StepFrame();
  popup->startFightButton->onClick().Invoke();
  EXPECT_EQ(stage->encountersStarted, 0);
}

TEST_F(SummonPopupTest, ARoomOfOneCardPerDrawShowsOnlyTheSingleButtonWhichIgnoresDragging) {
  // Set before the popup opens, as the draw size decides which of the two views is shown.
  summons->drawSize = 1;
  SetState(GameStateNames::PlayerSummonPreparation);
  auto* popup = OpenPopup();
  EXPECT_FALSE(popup->chooseUnitsView->gameObject().activeSelf());
  EXPECT_TRUE(popup->randomUnitView->gameObject().activeSelf());
  DraggableObject::DraggableBeingDraggedCount = 1;
  popup->randomUnitView->summonUnitButton->button->onClick().Invoke();
  EXPECT_EQ(summons->summons, (std::vector<std::string>{"002"}));
}

TEST_F(SummonPopupTest, ARefusedSummonWarnsForTwoSecondsAndIgnoresRefusalsForOneMore) {
  SetState(GameStateNames::PlayerSummonPreparation);
  auto* popup = OpenPopup();
  summons->refuse = true;
  auto* card = popup->chooseUnitsView->preInstantiatedUnitCardsArray[0].Get();
  Tap(card);
  EXPECT_TRUE(popup->notEnoughSpaceWarning->isVisible());
  // At 60 frames a second the two seconds are 120 frames, so the checks fall at 119 and 121, one
  // frame to either side.
  host.StepFrames(119);  // 1.983 s
  EXPECT_TRUE(popup->notEnoughSpaceWarning->isVisible());
  host.StepFrames(2);  // past 2 s
  EXPECT_FALSE(popup->notEnoughSpaceWarning->isVisible());
  Tap(card);  // within the quiet second: nothing
  EXPECT_FALSE(popup->notEnoughSpaceWarning->isVisible());
  EXPECT_TRUE(popup->IsShowingWarning());
  // Now 181 frames, or 3.017 s, after the first refusal. The tap in the quiet second did not
  // restart the timing, or the popup would still report a warning.
  host.StepFrames(60);
  EXPECT_FALSE(popup->IsShowingWarning());
  Tap(card);
  EXPECT_TRUE(popup->notEnoughSpaceWarning->isVisible());
  EXPECT_EQ(ShownCards(popup), (std::vector<std::string>{"002", "003", "004"}));  // the offer stays
}

TEST_F(SummonPopupTest, WithAutoPlayTheFightStartsHalfASecondAfterTheGridPreparationBegins) {
  stage->autoPlay = true;
  SetState(GameStateNames::PlayerSummonPreparation);
  OpenPopup();
  SetState(GameStateNames::PlayerGridPreparation);
  // Half a second is 30 frames: 29 are 0.483 s and 31 are 0.517 s. No button is clicked, so the
  // start comes from auto-play alone.
  host.StepFrames(29);
  EXPECT_EQ(stage->encountersStarted, 0);
  host.StepFrames(2);
  EXPECT_EQ(stage->encountersStarted, 1);
}

}  // namespace
}  // namespace Vantorel::Testing::Hud
