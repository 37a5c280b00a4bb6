/*
 * Raises events on a spawned unit and reads what its FXManager shows: damage and heal toasts, and
 * the feedback of a status. The fixture spawns a T01 unit and steps the world until the emitter,
 * which carries the FXManager, has arrived. From there an event goes from the unit through the
 * emitter's bindings to the manager, which puts toasts under its text spawn point. Time passes
 * only by stepping frames, 60 to a second, so toast ages are exact frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/effect_configs/StatusEffectConfig.hpp"
#include "battle/effects/StatusEffect.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle_view/units/BoardUnitEventEmitter.hpp"
#include "battle_view/units/CombatToastController.hpp"
#include "battle_view/units/FXManager.hpp"
#include "platform/core/Transform.hpp"
#include "tests/battle_view/units/UnitViewWorld.hpp"

using Vantorel::Testing::UnitViews::UnitViewWorld;
using Vantorel::View::FX::CombatToastController;
using Vantorel::View::FX::FXManager;
using Team = UnitViewWorld::Team;

namespace {

class FxAndToastTest : public ::testing::Test {
 protected:
  FxAndToastTest() {
    unit_ = world_.Spawn("T01", Team::Player);
    // The emitter comes from its own template load, which the set-up does not wait for.
    world_.Host().StepUntil([&] { return Fx() != nullptr; }, 10);
  }

  // Searches again on each call and keeps no pointer, so it gives null both before the emitter
  // arrives and after it is destroyed.
  FXManager* Fx() const { return unit_ ? unit_->GetComponentInChildren<FXManager>(true) : nullptr; }
  // Lists the living toasts in child order, so an older toast comes before a newer one. Objects
  // already destroyed but still attached are left out. Fx() must not be null here.
  std::vector<CombatToastController*> Toasts() const {
    std::vector<CombatToastController*> toasts;
    Engine::Transform* point = Fx()->textSpawnPoint();
    for (int i = 0; i < point->childCount(); ++i) {
      auto& object = point->GetChild(i)->gameObject();
      if (!object.IsDestroyed()) toasts.push_back(object.GetComponent<CombatToastController>());
    }
    return toasts;
  }
  // Rounds to the nearest frame, so that a product just under a whole number does not lose one:
  // 0.3 s is 18 frames.
  void StepSeconds(double seconds) { world_.Host().StepFrames(static_cast<int>(std::lround(seconds * 60.0))); }

  UnitViewWorld world_;
  UnitViewWorld::BoardUnit* unit_ = nullptr;
};

}  // namespace

TEST_F(FxAndToastTest, TheEmitterPassesTheDamageUnchangedToOneGrowingToast) {
  ASSERT_NE(Fx(), nullptr);
  unit_->OnDamaged.Invoke(-12.5f);
  ASSERT_EQ(Toasts().size(), 1U);
  // The sum keeps the negative sign of damage; only the shown text drops it.
  EXPECT_FLOAT_EQ(Toasts()[0]->acumulated(), -12.5f);
}

TEST_F(FxAndToastTest, DamageWithinTheWindowAddsUpAndTheToastGoesOneAndAHalfSecondsAfterTheLastNumber) {
  std::vector<std::string> shown;
  for (float damage : {-10.0f, -20.0f, -30.0f}) {
    unit_->OnDamaged.Invoke(damage);
    ASSERT_EQ(Toasts().size(), 1U);
    shown.push_back(Toasts()[0]->shownText());
    StepSeconds(0.3);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "30", "60"}));
  // 0.3 s after the last number; the toast lives until 1.5 s after it.
  StepSeconds(1.1);
  // This is 1.4 s after the last number but 2.0 s after the first, so each number must restart the
  // toast's lifetime.
  EXPECT_EQ(Toasts().size(), 1U);
  StepSeconds(0.2);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(FxAndToastTest, ANumberAfterTheWindowStartsANewToastAndHealsNeverAddUp) {
  unit_->OnDamaged.Invoke(-10.0f);
  // 0.6 s is too late to add to the first toast but well within its 1.5 s of life, so both are on
  // show together.
  StepSeconds(0.6);
  unit_->OnDamaged.Invoke(-15.0f);
  auto toasts = Toasts();
  ASSERT_EQ(toasts.size(), 2U);
  EXPECT_EQ(toasts[0]->shownText(), "10");
  EXPECT_EQ(toasts[1]->shownText(), "15");

  // Two heals in the same frame still make two toasts, which with the two damage toasts gives 4.
  unit_->OnHealed.Invoke(5.0f);
  unit_->OnHealed.Invoke(5.0f);
  EXPECT_EQ(Toasts().size(), 4U);

  // Large sums are abbreviated.
  Fx()->DestroyAllCombatToasts();
  world_.Host().StepFrame();
  EXPECT_TRUE(Toasts().empty());
  unit_->OnDamaged.Invoke(-12345.0f);
  ASSERT_EQ(Toasts().size(), 1U);
  EXPECT_EQ(Toasts()[0]->shownText(), "12K");
}

TEST_F(FxAndToastTest, AUnitEventAfterTheEmitterIsGoneReachesNothing) {
  auto* emitter = unit_->GetComponentInChildren<Vantorel::View::Units::BoardUnitEventEmitter>(true);
  ASSERT_NE(emitter, nullptr);
  Engine::Object::Destroy(&emitter->gameObject());
  world_.Host().StepFrame();
  // The unit and its events outlive the emitter, so a subscription left behind would call into a
  // destroyed object here.
  unit_->OnDamaged.Invoke(-10.0f);
  unit_->OnBasicCastAction.Invoke(nullptr);
  EXPECT_EQ(Fx(), nullptr);
}

// A status that ends (and is freed) while its feedback's view metadata is still loading: the
// feedback comes all the same, named after the status, and the status is not read again.
TEST_F(FxAndToastTest, AStatusThatEndsWhileItsFeedbackLoadsStillGetsItsNamedFeedback) {
  auto loading = world_.Host().Content().LoadAssetAsync<Vantorel::Core::Effects::StatusEffectConfig>("effects/status/stun");
  world_.Host().StepFrame();
  ASSERT_TRUE(loading.IsCompletedSuccessfully());
  Vantorel::Core::Effects::StatusEffectArgs args;
  args.statusEffect = loading.GetResult();
  args.duration = 1.0f;
  auto stun = std::make_shared<Vantorel::Core::Effects::StatusEffect>(args);
  const std::string name = "StunFeedback" + stun->Label();
  Fx()->PlayEffectFeedback(stun.get());
  stun.reset();
  world_.Host().StepFrames(2);
  Engine::Transform& fx = Fx()->transform();
  bool found = false;
  for (int i = 0; i < fx.childCount(); ++i) found = found || fx.GetChild(i)->gameObject().name() == name;
  EXPECT_TRUE(found) << name;
}
