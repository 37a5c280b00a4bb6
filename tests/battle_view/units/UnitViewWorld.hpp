#pragma once

#include <memory>
#include <string>

#include "battle/units/BoardUnit.hpp"
#include "battle_view/units/BoardUnitView.hpp"
#include "platform/animation/SkeletonAnimation.hpp"
#include "tests/battle/units/UnitWorld.hpp"

namespace Vantorel::Testing::UnitViews {

// A battle whose board units carry a BoardUnitView, with the units view service built from
// test view metadata:
//   "T01", "T03": the test skeleton (every animation one second long; "Hit" at 0.5 s of both
//                 action animations, "Death" at 0.5 s of "Death"; skins T0 to T3);
//   "T02":        the same skeleton without any animation event;
//   "002":        no view metadata at all.
// "T03" is a unit whose one basic action has the cast time (attacks per second 0.5, steps
// 0.25, 0.25 and 0.5 s) and power speed 1.
// The emitter template wires its FX manager: damage and heal toasts, effect feedbacks.
class UnitViewWorld {
 public:
  using BoardUnit = Core::Units::BoardUnit;
  using Team = Core::Units::Teams::Teams;

  UnitViewWorld();
  ~UnitViewWorld();

  EngineHost& Host() { return world_->Host(); }
  Units::UnitWorld& World() { return *world_; }

  // Starts a spawn; the view's set-up holds it until the skeleton exists.
  Engine::Task<Engine::Ref<BoardUnit>> StartSpawn(const std::string& cardId, Team team, int tier = 0,
                                                  Engine::Vector2Int cell = {0, 0});
  // Spawns and steps frames until the spawn has finished (failing the test after 60 frames).
  BoardUnit* Spawn(const std::string& cardId, Team team, int tier = 0, Engine::Vector2Int cell = {0, 0});

  static View::Units::BoardUnitView* ViewOf(BoardUnit& unit);
  static Engine::SkeletonAnimation* SkeletonOf(BoardUnit& unit);
  // The name of the animation on track 0, or "" for none.
  static std::string TrackZero(BoardUnit& unit);

 private:
  std::unique_ptr<Units::UnitWorld> world_;
  std::shared_ptr<UnitCardConfig> timedCard_;
};

}  // namespace Vantorel::Testing::UnitViews
