/*
 * Checks how a unit's effects controller follows effects and passes their start and finish on as
 * buff or debuff events. HasBeenAffectedBy hooks one-shot handlers onto the effect, and the
 * effect's own events later fire them, so following has to come before the events it should
 * report. The last test goes through BoardUnit, which also logs the hit and raises its own event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/Effect.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::Core::Effects::Effect;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::BoardUnitEffectsController;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// An effect the test starts and finishes by hand.
class HandEffect final : public Effect {
 public:
  explicit HandEffect(bool buff) : buff_(buff) {}
  std::string ToString() const override { return buff_ ? "HandBuff" : "HandDebuff"; }
  bool IsBuffEffect() const override { return buff_; }
  std::string Label() const override { return {}; }

 protected:
  // Applying does nothing, since the tests send the started and finished events themselves.
  void SpecificApply(Vantorel::Core::Entities::Entity*, const std::shared_ptr<Vantorel::Core::Attributes::IAttributesController>&,
                     Vantorel::Core::Entities::Entity*) override {}
  // A new application is a separate effect of the same kind, with no handlers carried over from
  // this one.
  std::shared_ptr<Effect> NewApplication() const override { return std::make_shared<HandEffect>(buff_); }

 private:
  bool buff_;
};

// Records the controller's four events in one list, so their order across buffs and debuffs can be
// compared. The handlers capture this, so a Watched must stay where it was built and not be copied
// or moved. The controller is held by a shared pointer so that a test can let it go early.
struct Watched {
  std::shared_ptr<BoardUnitEffectsController> controller = std::make_shared<BoardUnitEffectsController>();
  std::vector<std::string> seen;
  Watched() {
    controller->OnBuffStarted.Add([this](Effect& e) { seen.push_back("+buff " + e.ToString()); });
    controller->OnBuffFinished.Add([this](Effect& e) { seen.push_back("-buff " + e.ToString()); });
    controller->OnDebuffStarted.Add([this](Effect& e) { seen.push_back("+debuff " + e.ToString()); });
    controller->OnDebuffFinished.Add([this](Effect& e) { seen.push_back("-debuff " + e.ToString()); });
  }
};

}  // namespace

TEST(BoardUnitEffectsController, ReportsEachFollowedEffectOnceAsABuffOrADebuff) {
  Watched watched;
  auto buff = std::make_shared<HandEffect>(true);
  auto debuff = std::make_shared<HandEffect>(false);
  watched.controller->HasBeenAffectedBy(*buff);
  watched.controller->HasBeenAffectedBy(*debuff);

  buff->SendEffectStartedEvent();
  debuff->SendEffectStartedEvent();
  // The first start used up the handler, so this repeat must add no line; the same goes for the
  // second finish of the buff below.
  buff->SendEffectStartedEvent();
  debuff->SendEffectFinishedEvent();
  buff->SendEffectFinishedEvent();
  buff->SendEffectFinishedEvent();
  EXPECT_EQ(watched.seen, (std::vector<std::string>{"+buff HandBuff", "+debuff HandDebuff", "-debuff HandDebuff",
                                                    "-buff HandBuff"}))
      << "one-shot handlers";
  EXPECT_FALSE(buff->OnEffectStarted.HasSubscribers());
  EXPECT_FALSE(buff->OnEffectFinished.HasSubscribers());
}

TEST(BoardUnitEffectsController, EveryFollowingCountsAndAnEffectMayFinishWithoutStarting) {
  Watched watched;
  auto effect = std::make_shared<HandEffect>(false);
  watched.controller->HasBeenAffectedBy(*effect);
  // Following is not deduplicated: two calls hook two sets of handlers, so each event below is
  // reported twice.
  watched.controller->HasBeenAffectedBy(*effect);
  // A finish uses up only the finished handlers. Those for the start stay hooked, and a later
  // start is still reported.
  effect->SendEffectFinishedEvent();
  EXPECT_EQ(watched.seen, std::vector<std::string>(2, "-debuff HandDebuff"));
  watched.seen.clear();
  effect->SendEffectStartedEvent();
  EXPECT_EQ(watched.seen, std::vector<std::string>(2, "+debuff HandDebuff")) << "the started handlers still wait";

  // A controller that is gone hears nothing and leaves no handler behind.
  auto later = std::make_shared<HandEffect>(true);
  watched.controller->HasBeenAffectedBy(*later);
  // The effect still carries the handlers hooked above when the controller goes. The start event
  // that follows has to be harmless and use up its handler all the same.
  watched.controller.reset();
  later->SendEffectStartedEvent();
  EXPECT_FALSE(later->OnEffectStarted.HasSubscribers());
}

TEST(BoardUnitEffectsController, AnEffectHitIsLoggedFollowedAndAnnouncedByTheUnit) {
  UnitWorld world;
  BoardUnit* caster = world.Spawn("T01", Team::Enemies, {2, 0});
  BoardUnit* target = world.Spawn("T01", Team::Player, {0, 0});
  int hits = 0, started = 0;
  target->OnEffectHit.Add([&] { ++hits; });
  target->EffectsController().OnBuffStarted.Add([&](Effect&) { ++started; });
  auto effect = std::make_shared<HandEffect>(true);

  target->HasBeenAffectedBy(caster, *effect);
  // The started event is sent after the hit, because the unit's controller hooks onto the effect
  // during HasBeenAffectedBy.
  effect->SendEffectStartedEvent();
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(world.logger->Lines(RecordingLogger::Level::Log).back(),
            "[Effect]'" + caster->gameObject().name() + "' → '" + target->gameObject().name() + "': effect 'HandBuff'");
  // The caster's object still exists and keeps its name, but a unit marked as not alive is logged
  // as DECEASED. The name is thus looked up at the time of the hit, not when the unit was spawned.
  caster->SetIsAlive(false);
  target->HasBeenAffectedBy(caster, *effect);
  EXPECT_EQ(world.logger->Lines(RecordingLogger::Level::Log).back(),
            "[Effect]'DECEASED' → '" + target->gameObject().name() + "': effect 'HandBuff'");
}
