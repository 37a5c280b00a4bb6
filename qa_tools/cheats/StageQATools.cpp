/*
 * Ends rooms and whole stages for testers by hitting every unit of one side with a huge self-dealt
 * damage effect. The room buttons go through FinishRoomForTeam, which acts only in the preparation
 * and combat states; the stage button removes the enemies itself and tells the stage service that
 * each room is won. The defeat and stage buttons run as coroutines that nobody awaits, because
 * they have to wait for frames or for state changes between their steps.
 */
#include "qa_tools/cheats/StageQATools.hpp"

#include "app_core/constants/GameConstants.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/attributes/AttributeType.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/effects/AttributeEffect.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "stages/run/ISummonService.hpp"

namespace QATools {
namespace {

using Vantorel::GameStateNames;
using Vantorel::Core::Units::Teams::Teams;
using States = Vantorel::GameStatesService<GameStateNames>;
namespace Attributes = Vantorel::Core::Attributes;
namespace Effects = Vantorel::Core::Effects;

// Far more than any unit's health, and the unit's own power on top, so nothing survives it.
std::shared_ptr<Effects::AttributeEffect> OverwhelmingHit() {
  // The hit is subtracted from current health, and its size is the base value plus 1.0 times the
  // actor's Power. Since RemoveAllUnits applies it with the unit as both source and target, the
  // Power that counts is the victim's own.
  Effects::AttributeEffectArgs args;
  args.targetAttributeToEffect = Attributes::AttributeType::HealthCurrent;
  args.valueApplicationType = Effects::EffectApplicationType::Subtractive;
  args.baseEffectValue = Constants::GameConstants::Gameplay::QATool_ImpressiveDamageValue;
  args.scalingAttributes.push_back({Effects::AbilityActorType::Actor, Attributes::AttributeType::Power, 1.0f});
  return std::make_shared<Effects::AttributeEffect>(std::move(args));
}

std::shared_ptr<States> RequireStates() { return RequireService<States>("The stage tools need the gameplay states"); }

}  // namespace

void StageQATools::RemoveAllUnits(Teams team) {
  auto units = RequireService<Vantorel::Core::Units::IBoardUnitsService>("The stage tools need the board units");
  auto hit = OverwhelmingHit();
  // A unit that falls can bring others onto the board; those are hit too, a few rounds at most.
  for (int round = 0; round < 8; ++round) {
    // The team is read again in each round because the last hits may have changed who stands on
    // the board. The loop ends at the first empty read, and the limit of eight keeps units that
    // bring in others without end from hanging the game.
    const auto standing = units->GetTeamUnits(team, nullptr, true);
    if (standing.empty()) return;
    for (auto* unit : standing)
      if (unit) hit->Apply(unit, unit);
  }
}

void StageQATools::FinishRoomForTeam(Teams team) {
  auto states = RequireStates();
  switch (states->CurrentState()) {
    case GameStateNames::PlayerSummonPreparation:
    case GameStateNames::PlayerGridPreparation:
      // The change to Combat is only started here, so the units can be hit before the state has
      // switched.
      Engine::Async::Forget(states->SetState(GameStateNames::Combat));
      break;
    case GameStateNames::Combat:
      break;
    // Outside preparation and combat there is no room to decide, so the units are left alone.
    default:
      return;
  }
  RemoveAllUnits(team);
}

void StageQATools::WinRoom() { FinishRoomForTeam(Teams::Enemies); }

void StageQATools::LoseRoom() { Engine::Async::Forget(LoseRoomAsync()); }

Engine::Task<void> StageQATools::LoseRoomAsync() {
  auto units = RequireService<Vantorel::Core::Units::IBoardUnitsService>("The stage tools need the board units");
  if (!units->AreThereUnitsFromTeam(Teams::Player)) {
    // A room is lost only when the player has a unit to lose; summon one if the player can.
    auto* content = Engine::ContentDatabase::Current();
    if (!content) throw std::logic_error("The stage tools need the content database");
    auto card = co_await content->LoadAssetAsync<Vantorel::UnitCardConfig>(TestUnitCardAddress);
    auto summons = RequireService<Vantorel::ISummonService>("The stage tools need the summon service");
    // The summon is not awaited and its result is not looked at; the five frames below give the
    // unit time to reach the board. If none arrives, FinishRoomForTeam still runs and simply finds
    // nobody to hit.
    Engine::Async::Forget(summons->TrySummonUnit(*card));
    for (int frame = 0; frame < 5; ++frame) co_await Engine::Async::NextFrame();
  }
  FinishRoomForTeam(Teams::Player);
}

void StageQATools::WinStage() { Engine::Async::Forget(WinStageAsync()); }

Engine::Task<void> StageQATools::WinStageAsync() {
  auto stage = RequireService<Vantorel::IStageService>("The stage tools need the stage service");
  auto states = RequireStates();
  while (!stage->IsOnLastRoom()) {
    RemoveAllUnits(Teams::Enemies);
    stage->FinishRoom(true);
    // The delay comes before the state check because the state may still be
    // PlayerSummonPreparation from the room just won, which would end the wait below at once. The
    // next room is touched only after that state is reached.
    co_await Engine::Async::Delay(500);
    while (states->CurrentState() != GameStateNames::PlayerSummonPreparation) co_await Engine::Async::NextFrame();
  }
  // The last room is finished outside the loop, since no further preparation state follows that
  // could be waited for.
  RemoveAllUnits(Teams::Enemies);
  stage->FinishRoom(true);
}

void StageQATools::RegisterTesterActions() {
  QAToolsRegistry::RegisterButton(Category, "Room - Win", "StageQATools.WinRoom", &WinRoom);
  QAToolsRegistry::RegisterButton(Category, "Room - Defeat", "StageQATools.LoseRoom", &LoseRoom);
  QAToolsRegistry::RegisterButton(Category, "Win STAGE", "StageQATools.WinStage", &WinStage);
}

}  // namespace QATools
