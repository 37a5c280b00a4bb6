/*
 * Checks how a unit steps through its combat actions, when an action may be used, how a failing
 * cast is reported and which team an action aims at. Gauge and FailingAbility stand in for the
 * mana controller and the ability, so no world or attribute table is needed. The order in which a
 * controller receives its actions matters twice: it sets the current action and the one found
 * first. The targeting tests work on the logic and the config directly, without a controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/attributes/ICompoundAttributeController.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/combat_actions/CombatActionConfig.hpp"
#include "battle/combat_actions/IAbility.hpp"
#include "battle/combat_actions/TargetingLogic.hpp"
#include "battle/units/CombatActionController.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/EnumNames.hpp"

using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::CombatActions::CombatAction;
using Vantorel::Core::CombatActions::CombatActionConfig;
using Vantorel::Core::CombatActions::CombatActionController;
using Vantorel::Core::CombatActions::TargetingLogic;
using Vantorel::Core::Units::CalculatedAttributeType;
using Vantorel::Core::Units::TargetingAttributeScope;
using Vantorel::Core::Units::TargetingPreference;
using Vantorel::Core::Units::TargetingType;
using Vantorel::Core::Units::Teams::RelativeTeams;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// A mana gauge set by hand.
class Gauge final : public Vantorel::Core::Attributes::ICompoundAttributeController {
 public:
  explicit Gauge(float current, float max = 100.0f) : current_(current), max_(max) {}
  float CurrentValue() const override { return current_; }
  float MaxValue() const override { return max_; }
  // Whole parts are compared, as the real gauge does, so 99.9 of 100 is not full.
  bool IsFull() const override { return static_cast<int>(current_) >= static_cast<int>(max_); }
  // Empties to exactly 0, and Give below adds without a cap. The real gauge stops at 0.01 and
  // ignores gifts once full, so tests of those limits need the real one.
  void ConsumeAll() override { current_ = 0.0f; }
  void FillAll() override { current_ = max_; }
  void Give(float amount) override { current_ += amount; }
  void GiveAsPercentageValue(int32_t value) override { current_ += static_cast<float>(value) * 0.01f * max_; }
  void ModifyValue(float value) override { current_ += value; }
  // The table is ignored; the values come from the constructor and the calls above.
  void Setup(AttributeType, std::shared_ptr<Vantorel::Core::Attributes::IAttributesController>) override {}

 private:
  float current_;
  float max_;
};

// An ability whose casts fail, at once or later.
class FailingAbility final : public Vantorel::IAbility {
 public:
  explicit FailingAbility(bool throwAtOnce) : throwAtOnce_(throwAtOnce) {}
  Engine::Event<>& OnCast() override { return none_; }
  Engine::Event<>& OnHit() override { return none_; }
  Engine::Event<>& OnApplyEffects() override { return none_; }
  Engine::Event<>& OnCastChainAbility() override { return none_; }
  Engine::Task<void> Cast(Engine::Ref<Vantorel::Core::Entities::Entity>, Engine::Ref<Vantorel::Core::Entities::Entity>) override {
    // Leaves before any task exists, so the caller meets the exception in the call itself.
    if (throwAtOnce_) throw std::runtime_error("cast refused");
    // Here the call returns normally and the error travels inside the task, where it shows only to
    // code that looks at the task's outcome.
    return Engine::Tasks::FromException<void>(std::make_exception_ptr(std::runtime_error("cast failed")));
  }
  std::shared_ptr<System::Metadata::Metadata> ViewMetadata() const override { return nullptr; }

 private:
  bool throwAtOnce_;
  // One event serves all four accessors, so a handler added through one is on the list of the
  // others too. This class never invokes it.
  Engine::Event<> none_;
};

// Builds an action with no ability, which is enough for tests of order and availability because
// they never execute it. Each call makes its own config, so two actions never share settings.
std::shared_ptr<CombatAction> Action(bool requiresMana) {
  auto config = std::make_shared<CombatActionConfig>();
  config->castArgs.requiresMana = requiresMana;
  config->targetingType = TargetingType::Unit;
  return std::make_shared<CombatAction>(config, nullptr);
}

}  // namespace

TEST(CombatActionController, AdvancesInOrderWrappingRoundAndResetsToTheFirst) {
  auto basic = Action(false);
  auto skill = Action(true);
  // The gauge is empty, yet advancing below still lands on the skill that needs mana: stepping
  // through the order does not ask whether an action can be used.
  CombatActionController two({basic, skill}, std::make_shared<Gauge>(0.0f));
  EXPECT_EQ(two.currentAction(), basic);
  EXPECT_EQ(two.ChangeCurrentCombatActionToNext(), skill);
  EXPECT_EQ(two.ChangeCurrentCombatActionToNext(), basic) << "index 1 advances to 0";
  // Moves on to skill first, so that the reset has something to undo.
  two.ChangeCurrentCombatActionToNext();
  two.ResetCombatActionOrder();
  EXPECT_EQ(two.currentAction(), basic);
  EXPECT_EQ(two.GetAllPossibleActions(), (std::vector<std::shared_ptr<CombatAction>>{basic, skill}));

  CombatActionController one({basic}, std::make_shared<Gauge>(0.0f));
  // With a single action the next index wraps from 0 to 0, so the same action comes back.
  EXPECT_EQ(one.ChangeCurrentCombatActionToNext(), basic);
  EXPECT_EQ(one.currentCombatActionIndex(), 0u);

  CombatActionController none({}, std::make_shared<Gauge>(0.0f));
  EXPECT_EQ(none.ChangeCurrentCombatActionToNext(), nullptr) << "advancing no actions gives no action";
  // The two calls treat an empty list differently: advancing returns null, but asking for the
  // current action throws, so a caller has to check for actions before asking.
  EXPECT_THROW(none.currentAction(), std::out_of_range);
}

TEST(CombatActionController, AManaActionNeedsAFullGaugeAndAnyOtherIsAlwaysAvailable) {
  auto basic = Action(false);
  auto skill = Action(true);
  struct Case {
    float mana;
    bool skillAvailable;
  };
  // 99.9 is the edge: its whole part is 99, so the skill stays locked until the gauge reads 100.
  for (const Case c : {Case{0.0f, false}, Case{99.0f, false}, Case{99.9f, false}, Case{100.0f, true}}) {
    SCOPED_TRACE(c.mana);
    const Gauge gauge(c.mana);
    EXPECT_TRUE(CombatActionController::IsCombatActionAvailableToUse(*basic, gauge));
    EXPECT_EQ(CombatActionController::IsCombatActionAvailableToUse(*skill, gauge), c.skillAvailable);
    // The skill comes first, so it is both the current action and the first one tried; basic can
    // be found only after the skill has been refused.
    CombatActionController controller({skill, basic}, std::make_shared<Gauge>(c.mana));
    EXPECT_EQ(controller.IsCurrentCombatActionAvailableToUse(), c.skillAvailable);
    EXPECT_EQ(controller.GetFirstAvailableCombatAction(gauge), c.skillAvailable ? skill : basic);
  }
  CombatActionController onlySkill({skill}, std::make_shared<Gauge>(0.0f));
  // When no action can be used the search gives null; it does not fall back to the first action.
  EXPECT_EQ(onlySkill.GetFirstAvailableCombatAction(Gauge(0.0f)), nullptr);
}

TEST(CombatAction, ReadsItsConfigurationAtEachCallAndExecutesWithoutAnAbilityByLoggingIt) {
  auto config = std::make_shared<CombatActionConfig>();
  // The action is built before the fields below are set. It reads the new values only because it
  // shares the config instead of copying it, so an edit to a config reaches the actions already
  // made from it.
  CombatAction action(config, nullptr);
  config->castArgs.castRange = 2.5f;
  config->castArgs.forgetLastTarget = true;
  config->targetRelativeTeam = RelativeTeams::SameTeam;
  EXPECT_FLOAT_EQ(action.CastRange(), 2.5f);
  EXPECT_TRUE(action.ForgetLastTarget());
  EXPECT_EQ(action.TargetingLogic().relativeTargetTeam, RelativeTeams::SameTeam);
  // A config is required at construction, while the missing ability alone was accepted above.
  EXPECT_THROW(CombatAction(nullptr, nullptr), std::invalid_argument);

  Engine::ScopedLogCapture capture;
  // Without an ability there is nothing to cast, so null units do no harm here and the one trace
  // is an error in the log.
  action.Execute(nullptr, nullptr);
  EXPECT_EQ(capture->Messages(Engine::LogType::Error).size(), 1u);
}

TEST(CombatAction, AFailedCastNobodyWaitsForStillReachesTheEngineLog) {
  for (bool throwAtOnce : {true, false}) {
    SCOPED_TRACE(throwAtOnce ? "thrown at once" : "failed task");
    // A new capture for each round keeps the first failure out of the second round's count.
    Engine::ScopedLogCapture capture;
    CombatAction action(std::make_shared<CombatActionConfig>(), std::make_shared<FailingAbility>(throwAtOnce));
    // Execute swallows both kinds of failure, so its caller cannot learn of them from the call;
    // the log entry is the only sign checked here. It has the type Exception, unlike the Error
    // logged when there is no ability.
    EXPECT_NO_THROW(action.Execute(nullptr, nullptr));
    const auto failures = capture->Messages(Engine::LogType::Exception);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(throwAtOnce ? "cast refused" : "cast failed"), std::string::npos) << failures[0];
  }
}

TEST(TargetingLogic, TheTargetTeamDependsOnTheTypeTheRelativeTeamAndTheActorsTeam) {
  struct Case {
    TargetingType type;
    RelativeTeams relative;
    Team actor;
    Team expected;
  };
  // Any actor that is not Player is treated as being on the side of Enemies: a Neutral actor aims
  // at Player for OtherTeam and at Enemies for SameTeam. Self ignores the relative team, so Self
  // with OtherTeam still gives Player for a Player actor. Neutral is never the answer.
  const Case cases[] = {
      {TargetingType::Unit, RelativeTeams::OtherTeam, Team::Player, Team::Enemies},
      {TargetingType::Unit, RelativeTeams::OtherTeam, Team::Enemies, Team::Player},
      {TargetingType::Unit, RelativeTeams::OtherTeam, Team::Neutral, Team::Player},
      {TargetingType::Unit, RelativeTeams::SameTeam, Team::Player, Team::Player},
      {TargetingType::Unit, RelativeTeams::SameTeam, Team::Enemies, Team::Enemies},
      {TargetingType::Unit, RelativeTeams::SameTeam, Team::Neutral, Team::Enemies},
      {TargetingType::Self, RelativeTeams::OtherTeam, Team::Player, Team::Player},
      {TargetingType::Self, RelativeTeams::OtherTeam, Team::Enemies, Team::Enemies},
      {TargetingType::Self, RelativeTeams::SameTeam, Team::Neutral, Team::Enemies},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Engine::EnumToString(c.type) << " " << Engine::EnumToString(c.relative) << " "
                                    << Engine::EnumToString(c.actor));
    // The preference, scope and attributes are the same in every case, as only the type, the
    // relative team and the actor are varied.
    const TargetingLogic logic(c.relative, TargetingPreference::Min, TargetingAttributeScope::Attributes,
                               AttributeType::HealthMax, CalculatedAttributeType::Distance, c.type);
    EXPECT_EQ(logic.GetTargetTeam(c.actor), c.expected);
  }
}

TEST(CombatActionConfig, DefaultsAndTheEditorsResetOfSelfTargeting) {
  CombatActionConfig config;
  EXPECT_EQ(static_cast<int>(config.targetingType), 0) << "must be authored";
  EXPECT_EQ(config.targetRelativeTeam, RelativeTeams::OtherTeam);
  EXPECT_EQ(config.targetingAttributeScope, TargetingAttributeScope::Attributes);
  EXPECT_EQ(config.attributeType, AttributeType::HealthMax);
  EXPECT_EQ(config.calculatedAttributeType, CalculatedAttributeType::Distance);
  EXPECT_EQ(config.targetingPreference, TargetingPreference::Min);

  config.targetingType = TargetingType::Unit;
  config.targetingAttributeScope = TargetingAttributeScope::Attributes;
  // Power and Max differ from the defaults, so an unwanted reset would show in the checks that
  // follow.
  config.attributeType = AttributeType::Power;
  config.targetingPreference = TargetingPreference::Max;
  // Assigning the field does not run the reset; the handler has to be called after each change of
  // type.
  config.Editor_OnTargetingTypeChanged();
  EXPECT_EQ(config.attributeType, AttributeType::Power) << "a unit action keeps its targeting";
  EXPECT_TRUE(config.isUnitTargetingSelected());
  EXPECT_TRUE(config.isAttributeTargetingSelected());

  config.targetingType = TargetingType::Self;
  config.Editor_OnTargetingTypeChanged();
  // Self overwrites the Power and Max set earlier with HealthMax and Min, but moves the scope to
  // Calculated, which is not its default of Attributes.
  EXPECT_EQ(config.targetingAttributeScope, TargetingAttributeScope::Calculated);
  EXPECT_EQ(config.attributeType, AttributeType::HealthMax);
  EXPECT_EQ(config.calculatedAttributeType, CalculatedAttributeType::Distance);
  EXPECT_EQ(config.targetingPreference, TargetingPreference::Min);
  // The two similar names answer differently for Self: the board unit check holds, the unit check
  // does not.
  EXPECT_TRUE(config.isBoardUnitTargetingSelected());
  EXPECT_FALSE(config.isUnitTargetingSelected());
}
