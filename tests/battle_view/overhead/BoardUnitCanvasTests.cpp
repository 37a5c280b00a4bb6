/*
 * Checks which overhead parts a board unit's canvas shows from spawn to death, and that the text
 * and bar elements follow the unit's attributes. A test spawns units in a UnitWorld, hangs a
 * canvas below each while its object is inactive, then activates it and steps frames. From there
 * game states, grid events and unit events drive the canvas, and the test reads back its view
 * state, the active flags of its parts or the scene events it raised. Teardown and a missing unit
 * are covered at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/board/GridController.hpp"
#include "battle_view/overhead/BoardUnitCanvasView.hpp"
#include "battle_view/overhead/BoardUnitResourceBarViewElement.hpp"
#include "battle_view/overhead/BoardUnitTextViewElement.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "stages/grid/GridService.hpp"
#include "stages/grid/MergeService.hpp"
#include "tests/battle/units/UnitWorld.hpp"

namespace Vantorel::Testing::Overhead {
namespace {

using Vantorel::BoardUnitCanvasView;
using State = BoardUnitCanvasViewState;
using Units::UnitWorld;
using Team = UnitWorld::Team;
using BoardUnit = UnitWorld::BoardUnit;

// Listens to a canvas's scene events the way a scene binds them, and writes down each moment.
class MomentRecorder final : public Engine::Behaviour {
 public:
  void Spawn() { moments.push_back("spawn"); }
  void Idle() { moments.push_back("idle"); }
  void Combat() { moments.push_back("combat"); }

  // Has to run before Bind, which looks the operations up by these same strings. The type name and
  // the three operation names must match those given to Bind.
  static void Register() {
    auto& registry = Engine::TypeRegistry::Instance();
    registry.Register<MomentRecorder>("CanvasMomentRecorder");
    registry.RegisterOperation("Spawn", &MomentRecorder::Spawn);
    registry.RegisterOperation("Idle", &MomentRecorder::Idle);
    registry.RegisterOperation("Combat", &MomentRecorder::Combat);
  }
  // Gives the event a binding list holding just this recorder and one named operation. The
  // recorder must be on a live object for as long as the event can fire.
  void Bind(Engine::WiredEvent<>& sceneEvent, const char* operation) {
    Engine::WiredBinding binding;
    binding.target = this;
    binding.operation = Engine::TypeRegistry::Instance().FindOperation(*this, "CanvasMomentRecorder", operation);
    sceneEvent.SetBindings({binding});
  }

  // Entries stand in the order the events fired, so comparing the whole list checks order and
  // number together.
  std::vector<std::string> moments;
};

// Units of the test world with an overhead canvas each, over the board's own grid controller.
class BoardUnitCanvasTest : public ::testing::Test {
 protected:
  // The grid controller is created before the grid service is pointed at
  // GridController::Instance(), and both services are registered before a test spawns a unit or
  // adds a canvas.
  BoardUnitCanvasTest() {
    ServiceLocator::GameServices::RegisterService<IMergeService>(std::make_shared<MergeService>());
    ServiceLocator::GameServices::RegisterService<IGridService>(gridService);
    grid = Engine::GameObject::Create("Grid")->AddComponent<GridController>();
    gridService->SetGridControllerReference(GridController::Instance());
  }

  // The parts are plain elements: what the canvas decides is whether each shows.
  BoardUnitCanvasView* Canvas(BoardUnit* unit) {
    // The object stays inactive while the five part references are assigned and is switched on
    // last, so the canvas comes alive with all of them in place. Callers still step a frame before
    // reading its state.
    auto* object = Engine::GameObject::Create("Canvas", &unit->gameObject());
    object->SetActive(false);
    auto part = [object](const char* name) {
      return Engine::GameObject::Create(name, object)->AddComponent<::Vantorel::View::Common::ViewElement>();
    };
    auto* canvas = object->AddComponent<BoardUnitCanvasView>();
    canvas->healthBarView = part("Health");
    canvas->manaBarView = part("Mana");
    canvas->tierViewElement = part("Tier");
    canvas->nameViewElement = part("Name");
    canvas->healthTextViewElement = part("HealthValue");
    object->SetActive(true);
    return canvas;
  }
  // Which parts show, as "health mana tier name value" flags.
  static std::string Shown(BoardUnitCanvasView* canvas) {
    // Reads each part's own active flag, not whether its parents are active, so the string tells
    // what was decided for that part alone. "11001" means health bar, mana bar and health value
    // are on, tier and name off.
    std::string shown;
    for (auto* part : {canvas->healthBarView.Get(), canvas->manaBarView.Get(), canvas->tierViewElement.Get(),
                       canvas->nameViewElement.Get(), canvas->healthTextViewElement.Get()}) {
      shown += part->gameObject().activeSelf() ? '1' : '0';
    }
    return shown;
  }
  // Converts at 60 frames a second: 1.9 s is 114 frames and 0.2 s is 12. Rounding keeps a product
  // that falls just short of a whole number from losing a frame.
  void StepSeconds(double seconds) { world.Host().StepFrames(static_cast<int>(std::lround(seconds * 60))); }

  // Declared first, so it exists before the constructor body creates objects and is destroyed
  // after the other members.
  UnitWorld world;
  std::shared_ptr<GridService> gridService = std::make_shared<GridService>();
  GridController* grid = nullptr;
};

TEST_F(BoardUnitCanvasTest, PartsFollowTheUnitFromSpawnThroughPreparationAndCombatToDeath) {
  // The two player duelists share a card and can merge, the dummy has another card, and the enemy
  // has the duelists' card but the other team. These four cover the cases of the pick-up check
  // below.
  BoardUnit* duelist = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* twin = world.Spawn("T02", Team::Player, {1, 0});
  BoardUnit* dummy = world.Spawn("T01", Team::Player, {2, 0});
  BoardUnit* enemy = world.Spawn("T02", Team::Enemies, {0, 3});
  auto* canvas = Canvas(duelist);
  auto* twinCanvas = Canvas(twin);
  auto* dummyCanvas = Canvas(dummy);
  auto* enemyCanvas = Canvas(enemy);
  world.Host().StepFrame();

  // The state values add up by part, as the flags beside them show: 12 gives tier and name, 14
  // adds 2 for the bars, and 18 is 16 for the health value plus the same 2.
  EXPECT_EQ(canvas->CurrentViewState(), State(12));
  EXPECT_EQ(Shown(canvas), "00110");  // tier and name
  // Brackets the end of the spawn look: after 1 + 114 frames it still holds, and 12 frames later
  // the idle look has taken over. The wait may thus end anywhere between about 1.9 and 2.1
  // seconds.
  StepSeconds(1.9);
  EXPECT_EQ(Shown(canvas), "00110");
  StepSeconds(0.2);
  EXPECT_EQ(canvas->CurrentViewState(), State(14));
  EXPECT_EQ(Shown(canvas), "11110");
  EXPECT_EQ(Shown(dummyCanvas), "10110");  // no mana-based action: never a mana bar

  // Picking up a duelist: itself and its twin could merge, the dummy could not; enemies ignore it.
  grid->OnUnitPickedUp.Invoke(duelist);
  EXPECT_EQ(canvas->CurrentViewState(), State(14));
  EXPECT_EQ(twinCanvas->CurrentViewState(), State(14));
  EXPECT_EQ(dummyCanvas->CurrentViewState(), State::None);
  EXPECT_EQ(Shown(dummyCanvas), "00000");
  EXPECT_EQ(enemyCanvas->CurrentViewState(), State(14));
  // The drop brings the dummy straight back to the idle value 14, without going through the spawn
  // look again.
  grid->OnUnitDropped.Invoke(duelist);
  EXPECT_EQ(dummyCanvas->CurrentViewState(), State(14));

  world.SetState(GameStateNames::Combat);
  EXPECT_EQ(canvas->CurrentViewState(), State(18));
  EXPECT_EQ(Shown(canvas), "11001");  // bars and health value
  EXPECT_EQ(enemyCanvas->CurrentViewState(), State(18));

  // No frame is stepped between the event and the check, so the parts have to be hidden within the
  // call itself.
  duelist->OnDeath.Invoke();
  EXPECT_EQ(Shown(canvas), "00000");

  // A reset for the next room starts again from the spawn.
  duelist->OnReset.Invoke();
  // The game state is still Combat here, yet the reset canvas shows the spawn value and not 18.
  EXPECT_EQ(canvas->CurrentViewState(), State(12));
}

TEST_F(BoardUnitCanvasTest, CombatDuringTheSpawnWaitEndsItAsIdleFirstAndNoIdleFollows) {
  MomentRecorder::Register();
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  auto* object = Engine::GameObject::Create("Canvas", &unit->gameObject());
  // The recorder is bound while the object is inactive; bound later, it could miss the spawn event
  // raised when the canvas starts. No parts are assigned, so this canvas works with empty part
  // references.
  object->SetActive(false);
  auto* canvas = object->AddComponent<BoardUnitCanvasView>();
  auto* recorder = object->AddComponent<MomentRecorder>();
  recorder->Bind(canvas->onSpawn, "Spawn");
  recorder->Bind(canvas->onIdle, "Idle");
  recorder->Bind(canvas->onCombat, "Combat");
  object->SetActive(true);
  world.Host().StepFrame();
  // One second lies well inside the spawn wait of about two seconds, so combat arrives while it is
  // still pending.
  StepSeconds(1.0);
  world.SetState(GameStateNames::Combat);
  // The combat event is recorded before the idle one, and both are there as soon as the state
  // change is done. The view state nevertheless ends at the combat value 18.
  EXPECT_EQ(recorder->moments, (std::vector<std::string>{"spawn", "combat", "idle"}));
  EXPECT_EQ(canvas->CurrentViewState(), State(18));
  // This passes the moment at which the spawn wait would have run out by itself; a timer left
  // running would add a fourth entry or pull the state back to 14.
  StepSeconds(2.0);
  EXPECT_EQ(recorder->moments.size(), 3u);
  EXPECT_EQ(canvas->CurrentViewState(), State(18));
}

TEST_F(BoardUnitCanvasTest, WithoutViewStatesNoPartEverChanges) {
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  auto* object = Engine::GameObject::Create("Canvas", &unit->gameObject());
  object->SetActive(false);
  auto* canvas = object->AddComponent<BoardUnitCanvasView>();
  // Set before activation, so the canvas never starts with view states on.
  canvas->useViewStates = false;
  canvas->healthTextViewElement =
      Engine::GameObject::Create("HealthValue", object)->AddComponent<::Vantorel::View::Common::ViewElement>();
  object->SetActive(true);
  world.Host().StepFrame();
  world.SetState(GameStateNames::Combat);
  unit->OnDeath.Invoke();
  // With view states on, this part is off during the spawn look and again after death, so finding
  // it active shows that neither moment touched it.
  EXPECT_TRUE(canvas->healthTextViewElement->gameObject().activeSelf());
}

TEST_F(BoardUnitCanvasTest, TextAndBarPartsShowTheUnitAndFollowItsValues) {
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0}, 1);
  auto* object = Engine::GameObject::Create("Canvas", &unit->gameObject());
  object->SetActive(false);
  auto text = [object](const char* name) { return Engine::GameObject::Create(name, object)->AddComponent<Engine::Text>(); };
  text("Name")->gameObject().AddComponent<BoardUnitNameViewElement>();
  auto* tier = text("Tier")->gameObject().AddComponent<BoardUnitTierViewElement>();
  // The tier counts from zero as an index into this list: the unit is spawned with tier 1 and
  // shows "II".
  tier->tierTexts = {"I", "II", "III", "IV"};
  auto* health = text("Health")->gameObject().AddComponent<BoardUnitAttributeViewElement>();
  health->attributeType = Core::Attributes::AttributeType::HealthCurrent;
  health->valueCanBeLowerThanZero = false;
  auto* barObject = Engine::GameObject::Create("Bar", object);
  auto* bar = barObject->AddComponent<BoardUnitResourceBarViewElement>();
  bar->slider = barObject->AddComponent<Engine::Slider>();
  object->SetActive(true);
  world.Host().StepFrame();

  EXPECT_EQ(object->FindChild("Name")->GetComponent<Engine::Text>()->text(), unit->UnitCardConfig()->Name());
  EXPECT_EQ(object->FindChild("Tier")->GetComponent<Engine::Text>()->text(), "II");
  const float maximum = unit->AttributesController()->GetAttributeValue(Core::Attributes::AttributeType::HealthMax);
  EXPECT_FLOAT_EQ(bar->slider->value(), 1.0f);

  unit->AttributesController()->ModifyAttribute(Core::Attributes::AttributeType::HealthCurrent, -maximum / 4);
  // The remaining health is read back instead of computed, so the bar is compared with what the
  // attributes really hold. With a maximum of 100 and 25 lost, the slider would stand at 0.75.
  const float left = unit->AttributesController()->GetAttributeValue(Core::Attributes::AttributeType::HealthCurrent);
  EXPECT_LT(left, maximum);
  EXPECT_FLOAT_EQ(bar->slider->value(), left / maximum);
  // Takes away twice the maximum, more than is left. Because valueCanBeLowerThanZero is off for
  // this element, its text stops at 0 and shows no negative number.
  unit->AttributesController()->ModifyAttribute(Core::Attributes::AttributeType::HealthCurrent, -maximum * 2);
  EXPECT_EQ(object->FindChild("Health")->GetComponent<Engine::Text>()->text(), "0");
}

// The attributes can outlive their unit (an effect still holding them): parts torn down with
// the unit must not stay subscribed to them.
TEST_F(BoardUnitCanvasTest, PartsGoneWithTheirUnitHearNoLaterAttributeChange) {
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  // The frame lets the unit finish its own start, so its own subscriptions are already part of the
  // count taken as the baseline.
  world.Host().StepFrame();
  auto attributes = unit->AttributesController();
  const size_t withoutParts = attributes->OnAttributeChanged().Count();
  auto* object = Engine::GameObject::Create("Canvas", &unit->gameObject());
  object->SetActive(false);
  auto* health = Engine::GameObject::Create("Health", object)->AddComponent<Engine::Text>();
  health->gameObject().AddComponent<BoardUnitAttributeViewElement>()->attributeType =
      Core::Attributes::AttributeType::HealthCurrent;
  auto* barObject = Engine::GameObject::Create("Bar", object);
  barObject->AddComponent<BoardUnitResourceBarViewElement>()->slider = barObject->AddComponent<Engine::Slider>();
  object->SetActive(true);
  world.Host().StepFrame();

  // The canvas is a child of the unit's object and goes with it; the frame after lets the teardown
  // run before the handlers are counted.
  Engine::Object::Destroy(&unit->gameObject());
  world.Host().StepFrame();
  // The parts' handlers are gone (what the unit leaves behind is its own business).
  EXPECT_LE(attributes->OnAttributeChanged().Count(), withoutParts);
  // A handler left behind would run here on a destroyed part.
  attributes->ModifyAttribute(Core::Attributes::AttributeType::HealthCurrent, -1.0f);
}

TEST_F(BoardUnitCanvasTest, AnElementWithoutAUnitAboveItFailsAtCreation) {
  // The sink is attached only around the creation, and the whole message list is compared, so a
  // second message would fail the test just as a missing one would.
  auto sink = std::make_shared<Engine::CaptureSink>();
  Engine::Log::AddSink(sink);
  auto* orphan = Engine::GameObject::Create("Orphan")->AddComponent<BoardUnitEmptyViewElement>();
  Engine::Log::RemoveSink(sink);
  EXPECT_EQ(sink->Messages(),
            (std::vector<std::string>{"MissingComponentException: [BoardUnitEmptyViewElement] Couldn't find BoardUnit in upper Hierarchy"}));
  // The failure is reported through the log; the component still exists, with its unit reference
  // empty.
  EXPECT_FALSE(orphan->boardUnit);
}

}  // namespace
}  // namespace Vantorel::Testing::Overhead
