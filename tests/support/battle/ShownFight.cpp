/*
 * Sets up a complete fight between two equal teams, optionally with the view services that display
 * it. The constructor does all the work in a fixed order: services, cards, camera and board first,
 * then the units in the grid preparation state, and combat once every unit is ready. It steps the
 * host's frames itself while assets load and units spawn. The service locator is emptied before
 * and after, because it is shared state outside this object.
 */
#include "tests/support/battle/ShownFight.hpp"

#include <stdexcept>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle_view/units/AbilityViewService.hpp"
#include "battle_view/units/BoardUnitViewService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "tests/support/battle/BattleServices.hpp"
#include "tests/support/battle/FlatProgression.hpp"

namespace Vantorel::Testing {
namespace {

using ServiceLocator::GameServices;
using Team = Core::Units::Teams::Teams;

// The card ids to load; they also serve as keys in the card catalog, which looks cards up by the
// config's ID().
const char* const kRoster[] = {"002", "003", "004", "006", "008", "011"};

}  // namespace

ShownFight::ShownFight(bool withViews) : host_(std::make_unique<EngineHost>()) {
  GameServices::ExchangeState({});
  // Rounds up, so a part-filled column still counts: 10 units in 4 rows take (10 + 3) / 4 = 3
  // columns.
  const int columns = (kPerTeam + kRows - 1) / kRows;
  // Both teams' columns plus six empty ones between them; 3 columns per team give a width of 12.
  grid_ = std::make_shared<CellGrid>(2 * columns + 6, kRows);
  states_ = RegisterBattleServices(*host_, logger_, stage_, grid_, cards_, units_).states;
  if (withViews) RegisterViewServices();
  for (const char* id : kRoster) {
    auto load = host_->Content().LoadAssetAsync<UnitCardConfig>(std::string("cards/") + id);
    host_->StepFrame();
    configs_.push_back(load.GetResult());
    cards_->cards[id] = std::make_shared<UnitCard>(configs_.back());
  }
  // The board's cells are one unit wide; the camera shows the whole board.
  auto* camera = host_->Scenes().CreateGameObject("Main Camera")->AddComponent<Engine::Camera>();
  // Columns + 3 is half the grid's width, so the camera is centred between the teams.
  camera->transform().SetPosition({static_cast<float>(columns) + 3.0f, static_cast<float>(kRows) / 2.0f, -10});
  camera->SetOrthographicSize(static_cast<float>(kRows) * 0.9f);
  SetUpBoard(*host_, *units_);
  GameServices::SetInitialized();

  SetState(GameStateNames::PlayerGridPreparation);
  std::vector<Engine::Task<Engine::Ref<Core::Units::BoardUnit>>> spawns;
  const size_t roster = configs_.size();
  // Cards repeat when a team outnumbers the roster: with six cards, index 7 takes config 1 and
  // passes 7 % 4 = 3 as the third argument.
  auto spawn = [&](size_t card, Team team, Engine::Vector2Int cell) {
    BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, logger_, stage_), static_cast<int>(card % 4),
                       configs_[card % roster]);
    spawns.push_back(units_->SpawnBoardUnit(args, team, Core::Units::BoardUnitSpawnOrigin::Room, std::nullopt));
  };
  for (int i = 0; i < kPerTeam; ++i) {
    const int column = i / kRows;
    const int row = i % kRows;
    // Players fill from the column nearest the gap backwards. With 3 columns they use 2, 1, 0 and
    // the enemies 9, 10, 11, with the enemies' rows running the opposite way.
    spawn(static_cast<size_t>(i), Team::Player, {columns - 1 - column, row});
    spawn(static_cast<size_t>(i + 1), Team::Enemies, {columns + 6 + column, kRows - 1 - row});
  }
  // With views the units wait for their skeletons, which load on the next frames.
  const int frames = host_->StepUntil([&] {
    for (const auto& task : spawns) {
      if (!task.IsCompleted()) return false;
    }
    return true;
  }, 120);
  // A negative count is taken to mean that some spawn was still pending after 120 frames.
  if (frames < 0) throw std::runtime_error("the shown fight's units did not finish their set-up");
  for (auto& task : spawns) spawned_.push_back(task.GetResult());
  SetState(GameStateNames::Combat);
}

// Empties the locator while host_ and the other members still exist, since members are destroyed
// after this body.
ShownFight::~ShownFight() { GameServices::ExchangeState({}); }

size_t ShownFight::DrawCommands() const { return Engine::RenderWorld::Current().LastFrame().size(); }

void ShownFight::RegisterViewServices() {
  auto units = View::Units::BoardUnitViewService::Create();
  auto abilities = View::Abilities::AbilityViewService::Create();
  // Both creations are started first, so they share these three frames.
  host_->StepFrames(3);
  GameServices::RegisterService<View::Units::IUnitsViewService>(units.GetResult());
  GameServices::RegisterService<View::Abilities::IAbilityViewService>(abilities.GetResult());
}

// No frame is stepped before the result is read, so this relies on the state switch completing at
// once.
void ShownFight::SetState(GameStateNames state) { states_->SetState(state).GetResult(); }

}  // namespace Vantorel::Testing
