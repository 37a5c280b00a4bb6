/*
 * Tests how the summon service spends, refuses and gives back summons. GatedSpawns stands between
 * a second summon service and the world's units and holds each spawn, so a test can look at the
 * service while a summon is under way and then let the spawn succeed or fail. The fixture wires
 * this up in a loaded gameplay scene. The last test uses the world's own summon service and
 * follows one room from its first summon to its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "battle/cards/UnitCard.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/units/BoardUnit.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using Vantorel::GameStateNames;
using BoardUnit = Vantorel::Core::Units::BoardUnit;
using Team = StageRunWorld::Team;

// The board-units service of the world, whose spawns wait for the test: each spawn starts when
// the gate opens (or fails when the test fails it).
class GatedSpawns final : public Vantorel::Core::Units::IBoardUnitsService {
 public:
  explicit GatedSpawns(std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> inner) : inner(std::move(inner)) {}

  // One gate serves every spawn made through this object, so Open or Fail decides all of them, and
  // a test calls just one of the two, once.
  void Open() { gate.SetResult(true); }
  void Fail() { gate.SetResult(false); }

  // The arguments are taken by value so they survive the wait at the gate. Nothing reaches the
  // inner service before it opens, and a failed gate throws inside the coroutine, so the error
  // arrives through the returned task. This object must outlive any spawn still waiting.
  Engine::Task<Engine::Ref<BoardUnit>> SpawnBoardUnit(Vantorel::BoardUnitArgs args, Team team,
                                                     Vantorel::Core::Units::BoardUnitSpawnOrigin origin,
                                                     std::optional<UnitCardList> deck) override {
    auto opened = gate.GetTask();
    if (!co_await opened) throw std::runtime_error("the spawn failed");
    auto spawn = inner->SpawnBoardUnit(std::move(args), team, origin, std::move(deck));
    co_return co_await spawn;
  }
  // Hands out the inner service's own event, so handlers added through either service hear the
  // same registrations.
  Engine::Event<BoardUnit*>& OnUnitRegistered() override { return inner->OnUnitRegistered(); }
  Engine::Event<BoardUnit*>& OnUnitDeregistered() override { return inner->OnUnitDeregistered(); }
  void SetReferenceToTeamParents(Engine::Transform* player, Engine::Transform* enemies) override {
    inner->SetReferenceToTeamParents(player, enemies);
  }
  void SetReferenceToAgentSystem(Engine::AgentSystem* agents) override { inner->SetReferenceToAgentSystem(agents); }
  void RegisterUnit(BoardUnit* unit) override { inner->RegisterUnit(unit); }
  void DeregisterUnit(BoardUnit* unit, Vantorel::Core::Units::BoardUnitDeregistrationOrigin origin) override {
    inner->DeregisterUnit(unit, origin);
  }
  void SetUnitAsWinCondition(BoardUnit* unit) override { inner->SetUnitAsWinCondition(unit); }
  void ClearUnits(Team team) override { inner->ClearUnits(team); }
  void ResetPlayerUnits() override { inner->ResetPlayerUnits(); }
  void ResetService() override { inner->ResetService(); }
  std::vector<BoardUnit*> GetTeamUnits(Team team, const BoardUnit* excludeSelf, bool onlyValidOnes) const override {
    return inner->GetTeamUnits(team, excludeSelf, onlyValidOnes);
  }
  bool BothTeamsHaveUnits() const override { return inner->BothTeamsHaveUnits(); }
  bool AreThereUnitsFromTeam(Team team) const override { return inner->AreThereUnitsFromTeam(team); }
  BoardUnit* GetWinConditionUnit() const override { return inner->GetWinConditionUnit(); }

 private:
  // The remaining calls are forwarded here unchanged, which keeps one set of units shared by the
  // gated service and the scene.
  std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> inner;
  Engine::TaskCompletionSource<bool> gate;
};

// A second summon service over the gated spawns, in the summon state of the first room of a
// one-room stage (three summons).
struct GatedSummonTest : ::testing::Test {
  GatedSummonTest() {
    auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), 1);
    world.Select(stage);
    world.LoadGameplayScene();
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
    // The shared pointer is built on an empty owner, so it points to the grid without owning it.
    // The scene keeps ownership, and the pointer must not be used after the scene is unloaded.
    summons->SetGridControllerReference(
        std::shared_ptr<Vantorel::IGridController>(std::shared_ptr<void>(), world.Controller().Grid()));
    // Called once the grid is in place; the tests then begin with three summons.
    world.stage->StartRoom();
  }
  std::shared_ptr<Vantorel::UnitCard> Card(size_t slot) const { return world.cards->GetCurrentDeck().Cards().at(slot); }

  // The declaration order matters: spawns needs the world's units, and summons needs the world's
  // stage and spawns. Destruction runs the other way, so the world goes last.
  StageRunWorld world;
  std::shared_ptr<GatedSpawns> spawns = std::make_shared<GatedSpawns>(world.units);
  std::shared_ptr<Vantorel::SummonService> summons = std::make_shared<Vantorel::SummonService>(world.stage, spawns);
};

TEST_F(GatedSummonTest, ASecondSummonWhileOneSpawnsIsRefusedAndTheFirstLandsOnAFreePlayerCell) {
  ASSERT_EQ(summons->RemainingSummonsCount(), 3);
  auto first = summons->TrySummonUnit(Card(0));
  EXPECT_TRUE(summons->IsTryingToSummonUnit());
  // The summon is paid for when it is requested, 3 to 2, not when the unit lands.
  EXPECT_EQ(summons->RemainingSummonsCount(), 2);
  auto second = summons->TrySummonUnit(Card(1));
  // The refusal is complete without a single frame being stepped.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.GetResult()) << "refused while the first spawns";
  EXPECT_EQ(summons->RemainingSummonsCount(), 2) << "nothing spent for the refused one";

  int summoned = 0;
  // Added after the refusal, so the expected 1 comes from the first summon alone.
  summons->OnUnitSummoned().Add([&] { ++summoned; });
  spawns->Open();
  ASSERT_GE(world.Host().StepUntil([&] { return first.IsCompleted(); }, 120), 0);
  EXPECT_TRUE(first.GetResult());
  EXPECT_FALSE(summons->IsTryingToSummonUnit());
  EXPECT_EQ(summoned, 1);
  // Read from the world's units, which shows that the spawn went through the gate to the real
  // service.
  const auto players = world.units->GetTeamUnits(Team::Player, nullptr, true);
  ASSERT_EQ(players.size(), 1u);
  const Engine::Vector2 centre = players[0]->TileCenterPosition();
  auto* grid = world.Controller().Grid();
  BoardUnit* standing = nullptr;
  // Turns the unit's tile centre back into a cell index and looks up who stands there, so the
  // unit's position and the grid's record must agree.
  EXPECT_TRUE(grid->TryToGetFromPosition(grid->FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f}), standing));
  EXPECT_EQ(standing, players[0]);
}

TEST_F(GatedSummonTest, AFailedSpawnGivesTheSummonBackAndLetsTheNextOneRun) {
  auto summon = summons->TrySummonUnit(Card(0));
  // The summon is already waiting at the gate, so this fails a spawn in progress. The count goes
  // from 3 to 2 on the request and back to 3 on the failure.
  spawns->Fail();
  ASSERT_GE(world.Host().StepUntil([&] { return summon.IsCompleted(); }, 120), 0);
  EXPECT_TRUE(summon.IsFaulted()) << "the failure reaches whoever waits";
  (void)summon.Exception();
  EXPECT_EQ(summons->RemainingSummonsCount(), 3);
  EXPECT_FALSE(summons->IsTryingToSummonUnit());
  // The spawn never reached the inner service, so no player unit was registered.
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
}

TEST(SummonService, CountsRefusalsCallbacksAndCardsAsTheRoomGoes) {
  StageRunWorld world;
  world.Select(world.CopyStage(*world.LoadStage("stages/Stage_01"), 2));
  world.LoadGameplayScene();
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation));
  auto& summons = *world.summons;
  EXPECT_EQ(summons.GetMaxSummonCountForCurrentRoom(), 3);
  EXPECT_EQ(summons.GetSummonDrawSizeForCurrentRoom(), 3);

  std::shared_ptr<Vantorel::UnitCardConfig> unowned;
  // Keeps the last card the player does not own; the assertion after the loop stops the test if
  // the player owns them all.
  for (const auto& config : world.cards->GetAllCachedCardConfigs()) {
    if (!world.cards->IsCardOwned(config->ID())) unowned = config;
  }
  ASSERT_TRUE(unowned);
  auto refused = summons.TrySummonUnit(*unowned);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.GetResult()) << "a card the player does not own";

  int feedback = 0;
  summons.AddCallbackForImpossibleSummonFeedback([&] { ++feedback; });
  // A null callback is accepted and does not disturb the real one, which still runs exactly once
  // when the feedback is shown.
  summons.AddCallbackForImpossibleSummonFeedback(nullptr);
  summons.ShowImpossibleSummonFeedback();
  EXPECT_EQ(feedback, 1);

  ASSERT_TRUE(world.SummonAll());
  EXPECT_EQ(summons.RemainingSummonsCount(), 0);
  // A summon asked for with none left (the single-card button does not check) still spawns.
  auto extra = summons.TrySummonUnit(world.cards->GetCurrentDeck().Cards().front());
  ASSERT_GE(world.Host().StepUntil([&] { return extra.IsCompleted(); }, 120), 0);
  EXPECT_TRUE(extra.GetResult());
  // The count is not held at zero: one more summon after the last takes it from 0 to -1.
  EXPECT_EQ(summons.RemainingSummonsCount(), -1);

  world.Fight();
  // Gives the room a few frames to end after the fight is decided, since the callbacks are dropped
  // with it and the next call must leave feedback at 1.
  world.Host().StepFrames(3);
  summons.ShowImpossibleSummonFeedback();
  EXPECT_EQ(feedback, 1) << "the callbacks went with the room";
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
