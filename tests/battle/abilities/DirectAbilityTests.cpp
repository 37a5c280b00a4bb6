/*
 * Checks how AbilityFactory turns configs into abilities and how a direct ability runs. A cast
 * raises its events, applies its effects in order and then starts the chain ability at the same
 * target without waiting for it. The tests watch this through event handlers, the target's health,
 * which starts at 100, and the lines in the recording logger. The last ones cover input that Build
 * has to survive: unknown ability types, chains that loop and effects of unknown type.
 */
#include <gtest/gtest.h>

#include "battle/abilities/AbilityFactory.hpp"
#include "battle/abilities/DirectAbility.hpp"
#include "battle/abilities/EntitySpawnAbility.hpp"
#include "tests/battle/abilities/AbilityWorld.hpp"

namespace Vantorel::Testing::Abilities {
namespace {

using Level = RecordingLogger::Level;

std::string NameOf(const BoardUnit& unit) { return unit.gameObject().name(); }

TEST(DirectAbility, AppliesItsEffectsInOrderThenCastsItsChainAtTheSameTarget) {
  AbilityWorld w;
  auto config = Config("strike", AbilityType::Direct, {DamageEffect(1.0f), DamageEffect(2.0f)});
  // The chain has to be in the config before Build, which creates the chained ability along with
  // the first one.
  config->chainAbilityConfig = Config("follow-up", AbilityType::Direct, {DamageEffect(4.0f)});
  auto ability = AbilityFactory::Build(*config, nullptr);
  ASSERT_TRUE(ability->chainAbility());

  std::vector<std::string> order;
  ability->OnCast().Add([&] { order.push_back("cast"); });
  ability->OnHit().Add([&] { order.push_back("hit"); });
  // Records the health at the moment the hit is raised, which is before that effect's damage
  // lands. Damage of 1, 2 and 4 therefore reads 100, 99 and 97, and only the final check sees 93.
  w.target->OnEffectHit.Add([&] { order.push_back("effect at " + std::to_string(int(w.Health(*w.target)))); });
  ability->OnApplyEffects().Add([&] { order.push_back("applied"); });
  ability->OnCastChainAbility().Add([&] { order.push_back("chain"); });
  ability->chainAbility()->OnCast().Add([&] { order.push_back("chain cast"); });

  auto cast = ability->Cast(w.caster, w.target);
  EXPECT_TRUE(cast.IsCompleted());
  EXPECT_EQ(order, (std::vector<std::string>{"cast", "hit", "effect at 100", "effect at 99", "applied", "chain",
                                             "chain cast", "effect at 97"}));
  EXPECT_HEALTH(w.Health(*w.target), 93.0f);
  const std::string castLine = "[Ability]'" + NameOf(*w.caster) + "' → '" + NameOf(*w.target) + "': cast 'strike'";
  const auto lines = w.Units().logger->Lines(Level::Log);
  // Searches for the line and does not compare the whole log, so other messages at this level do
  // not matter.
  EXPECT_NE(std::find(lines.begin(), lines.end(), castLine), lines.end());
}

TEST(DirectAbility, TheChainIsStartedAndNotAwaited) {
  AbilityWorld w;
  BoardUnit* far = w.Spawn(Team::Enemies, {4, 0});
  // Has no effects of its own, so any health lost by the target must come from the chained dash.
  auto config = Config("mark", AbilityType::Direct);
  auto dash = Config("lunge", AbilityType::CasterMovement, {DamageEffect(5.0f)});
  dash->abilityCasterMovementArgs = {BoardUnitMovementType::Dash, 10.0f, 0.0f};
  config->chainAbilityConfig = dash;
  // No local holds the built ability, so the running chain must itself keep alive what it needs
  // until the dash has struck.
  auto cast = AbilityFactory::Build(*config, nullptr)->Cast(w.caster, far);
  EXPECT_TRUE(cast.IsCompleted()) << "the cast does not wait for its chain's dash";
  EXPECT_HEALTH(w.Health(*far), 100.0f);
  // The dash has 4 units between the cell centres to cover, less the 0.81 it stops short, and 60
  // frames are ample for that.
  w.Step(60);
  EXPECT_HEALTH(w.Health(*far), 95.0f) << "the chain strikes once its dash has arrived";
}

TEST(DirectAbility, ACastAtADeadTargetIsLoggedAsFailedAndDoesNothingElse) {
  AbilityWorld w;
  auto ability = AbilityFactory::Build(*Config("strike", AbilityType::Direct, {DamageEffect(1.0f)}), nullptr);
  int casts = 0;
  ability->OnCast().Add([&] { ++casts; });
  // A dead target is rejected before OnCast is raised, and the log line shows 'DECEASED' in place
  // of its name.
  w.target->SetIsAlive(false);
  ability->Cast(w.caster, w.target);
  EXPECT_EQ(casts, 0);
  EXPECT_HEALTH(w.Health(*w.target), 100.0f);
  const std::string line = "[Ability]'" + NameOf(*w.caster) + "' → 'DECEASED': FAILED cast 'strike'";
  const auto lines = w.Units().logger->Lines(Level::Log);
  EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
}

TEST(DirectAbility, AConfigOfUnknownTypeWarnsAndBehavesAsDirect) {
  AbilityWorld w;
  // 9 matches no known ability type, so Build falls back to a direct ability. Comparing the whole
  // list of warnings also proves that it warns just once.
  auto ability = AbilityFactory::Build(*Config("odd", static_cast<AbilityType>(9), {DamageEffect(3.0f)}), nullptr);
  EXPECT_NE(dynamic_cast<DirectAbility*>(ability.get()), nullptr);
  EXPECT_EQ(w.Units().logger->Lines(Level::Warning),
            std::vector<std::string>{"[Ability]Ability type '9' does not have a strategy, using Direct instead"});
  ability->Cast(w.caster, w.target);
  EXPECT_HEALTH(w.Health(*w.target), 97.0f);
}

TEST(DirectAbility, TheViewMetadataOverrideReplacesTheConfigsOwn) {
  AbilityFactory::Install();  // no world here to install it with the ability types
  auto config = Config("strike", AbilityType::Direct);
  config->viewMetadata = std::make_shared<System::Metadata::Metadata>();
  auto other = std::make_shared<System::Metadata::Metadata>();
  // A null override falls back to the config's own metadata; any other pointer takes its place.
  // The checks compare pointers, so the very same object must come back.
  EXPECT_EQ(config->GetAbility(nullptr)->ViewMetadata(), config->viewMetadata);
  EXPECT_EQ(config->GetAbility(other)->ViewMetadata(), other);
}

TEST(AbilityChain, AChainThatComesBackToItselfIsCutWithAnError) {
  AbilityWorld w;
  auto first = Config("first", AbilityType::Direct, {DamageEffect(1.0f)});
  auto second = Config("second", AbilityType::Direct, {DamageEffect(1.0f)});
  first->chainAbilityConfig = second;
  second->chainAbilityConfig = first;
  auto ability = AbilityFactory::Build(*first, nullptr);
  ASSERT_TRUE(ability->chainAbility());
  // Build follows first to second and refuses to enter first again, so the chain ends after two
  // abilities. Each deals 1 damage, which leaves 100 - 2 = 98.
  EXPECT_FALSE(ability->chainAbility()->chainAbility());
  const auto errors = w.Units().logger->Lines(Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 can only match at the start, so this tests the prefix and leaves the
  // rest of the message free.
  EXPECT_EQ(errors[0].rfind("[Ability][AbilityConfig] Can't use the same Ability as chain Ability", 0), 0u) << errors[0];
  ability->Cast(w.caster, w.target);
  EXPECT_HEALTH(w.Health(*w.target), 98.0f);
  second->chainAbilityConfig.reset();  // the two configs would otherwise keep each other alive
}

TEST(AbilityChain, AnAbilityIsNotItsOwnChain) {
  AbilityWorld w;
  auto self = Config("loop", AbilityType::Direct, {DamageEffect(1.0f)});
  self->chainAbilityConfig = self;
  auto ability = AbilityFactory::Build(*self, nullptr);
  EXPECT_FALSE(ability->chainAbility());
  EXPECT_EQ(w.Units().logger->Lines(Level::Error).size(), 1u);
  // Breaks the config's shared pointer to itself, which would keep it from ever being freed.
  self->chainAbilityConfig.reset();
}

TEST(AbilityChain, AnEffectOfUnknownTypeIsLeftOut) {
  AbilityWorld w;
  Core::Effects::EffectArgs unknown;
  unknown.effectType = static_cast<Core::Effects::EffectType>(7);
  // On its own the bad effect throws; Build must absorb that, drop this one entry and keep the
  // rest, so only the 2 damage of the other effect is dealt.
  EXPECT_THROW(unknown.GetEffect(), std::out_of_range);
  auto ability = AbilityFactory::Build(*Config("strike", AbilityType::Direct, {unknown, DamageEffect(2.0f)}), nullptr);
  EXPECT_EQ(ability->effects().size(), 1u);
  ability->Cast(w.caster, w.target);
  EXPECT_HEALTH(w.Health(*w.target), 98.0f);
}

}  // namespace
}  // namespace Vantorel::Testing::Abilities
