/*
 * Pins down how AttributesController computes, bounds, logs and announces attribute values. Most
 * tests take a table from the fixture's Make, change it and compare the values read back with the
 * recorded changes, log lines and stage reports. ModifyAttribute works in two ways, which the
 * numbers below rely on: for current health it adds the given amount, while for a simple attribute
 * such as Power or HealthMax it sets a new base value. The recorders belong to the fixture, so
 * tests that count entries clear them at the point where counting starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "battle/attributes/AttributesController.hpp"
#include "battle/attributes/CompoundAttribute.hpp"
#include "battle/stats/NotImplementedException.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/battle/RecordingLogger.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

using namespace Vantorel::Core::Attributes;
using Vantorel::Core::Effects::EffectApplicationType;
using Vantorel::Core::Units::Teams::Teams;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::RecordingStageService;
using Level = RecordingLogger::Level;

namespace {

// A unit's table as card set-up builds it: health bounded by its maximum, mana likewise.
class AttributesTable : public ::testing::Test {
 protected:
  // HealthCurrent and ManaCurrent have no starting value; they are defined by their maximum in the
  // config and start full. The default armour of 50 softens damage, so tests that need nearly
  // exact losses pass 0.01.
  std::shared_ptr<AttributesController> Make(float armor = 50.0f, Teams team = Teams::Player, float healthMax = 100.0f) {
    std::vector<AttributeValue> values{{AttributeType::HealthMax, healthMax},
                                       {AttributeType::Armor, armor},
                                       {AttributeType::Power, 10.0f},
                                       {AttributeType::ManaMax, 100.0f}};
    CompoundAttributesRelationshipConfig config{{{AttributeType::HealthCurrent, AttributeType::HealthMax},
                                                 {AttributeType::ManaCurrent, AttributeType::ManaMax}}};
    auto table = std::make_shared<AttributesController>(team, values, config, logger, stage);
    // Subscribed after construction, so nothing from set-up is recorded. The lambda holds the
    // fixture's pointer, so a table must not outlive its test.
    table->OnAttributeChanged().Add([this](const AttributeChangeResult& r) { changes.push_back(r); });
    return table;
  }

  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();
  // Collects the changes of every table made through Make in the test, in the order they are
  // announced.
  std::vector<AttributeChangeResult> changes;
};

}  // namespace

// The share taken off is armour / (armour + 2.5 × hit), at most 90 %. Armour 50 against a hit of
// 10 gives 50 / 75, so about 3.33 is lost; against 100 it gives 50 / 300, so about 83.33 is lost.
// Armour therefore helps more against small hits.
TEST_F(AttributesTable, ArmourSoftensDamageByItsFormula) {
  struct Case {
    float armor;
    float hit;
    float expectedLoss;
  };
  // With armour 10000 and a hit of 100 the formula would take off 10000 / 10250, about 97.6 %; the
  // cap leaves a loss of 10.
  for (Case c : {Case{50, 100, 100.0f * (1 - 50.0f / 300)}, Case{50, 10, 10.0f * (1 - 50.0f / 75)},
                 Case{10000, 100, 10}, Case{10000, 10, 1}, Case{0.01f, 100, 100.0f * (1 - 0.01f / 250.01f)}}) {
    // A maximum of 1000 keeps the hits away from the health floor, which would hide the real loss.
    auto table = Make(c.armor, Teams::Player, 1000.0f);
    table->ModifyAttribute(AttributeType::HealthCurrent, -c.hit);
    EXPECT_NEAR(1000.0f - table->GetAttributeValue(AttributeType::HealthCurrent), c.expectedLoss, 0.001f)
        << "armour " << c.armor << " hit " << c.hit;
  }
}

TEST_F(AttributesTable, HealthStaysBetweenTheFloorAndItsMaximum) {
  auto table = Make();
  table->ModifyAttribute(AttributeType::HealthCurrent, -5000.0f);
  // The floor is 0.01, not 0, for the stored base as well as the value read.
  EXPECT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), 0.01f);
  EXPECT_EQ(table->GetAttributeBaseValue(AttributeType::HealthCurrent), 0.01f);

  table->ModifyAttribute(AttributeType::HealthCurrent, 5000.0f);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), 100.0f);
  // The announced change is what was really gained, 100 - 0.01, not the 5000 asked for.
  EXPECT_FLOAT_EQ(changes.back().ValueChange, 99.99f);

  // The current value is clamped by the maximum's own value; the maximum it reports also
  // counts the current attribute's coefficient.
  table->AddAttributeModifier(AttributeType::HealthCurrent, EffectApplicationType::Additive, 0.5f, 0, 0);
  // 100 × (1 + 0.5) is 150, yet the heal below stops at 100.
  EXPECT_EQ(table->GetCompoundAttributeMaxValue(AttributeType::HealthCurrent), 150.0f);
  table->ModifyAttribute(AttributeType::HealthCurrent, 30.0f);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), 100.0f);
}

// With numbers: armour 0.01 lets about 39.996 of the 40 through, leaving about 60.004. Raising the
// maximum from 100 to 150 brings health to about 110.004, and there it stays when the maximum
// returns to 100. The following +1 is what pulls it down to 100.
TEST_F(AttributesTable, ARiseOfMaximumHealthHealsByTheSameAmount) {
  auto table = Make(0.01f);
  table->ModifyAttribute(AttributeType::HealthCurrent, -40.0f);
  float wounded = table->GetAttributeValue(AttributeType::HealthCurrent);

  table->ModifyAttribute(AttributeType::HealthMax, 150.0f);
  EXPECT_FLOAT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), wounded + 50.0f);

  // A fall does not hurt; the next change clamps.
  table->ModifyAttribute(AttributeType::HealthMax, 100.0f);
  EXPECT_FLOAT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), wounded + 50.0f);
  table->ModifyAttribute(AttributeType::HealthCurrent, 1.0f);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), 100.0f);
}

// Modifier changes and base changes each remember their own last reported value, so a reported
// difference need not match the step in the value itself. The heal of current health follows the
// reported difference.
TEST_F(AttributesTable, FirstModifierChangeReportsTheWholeValue) {
  auto table = Make(0.01f);
  table->ModifyAttribute(AttributeType::HealthCurrent, -50.0f);
  changes.clear();

  // The first modifier change of a simple attribute reports against 0, so this +20 % buff
  // reports 120 and the wounded unit heals up to the new maximum. The heal is announced
  // first: it happens while the maximum's change is being announced.
  table->AddAttributeModifier(AttributeType::HealthMax, EffectApplicationType::Additive, 0.2f, 0, 0);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].AttributeType, AttributeType::HealthCurrent);
  EXPECT_EQ(changes[1].AttributeType, AttributeType::HealthMax);
  EXPECT_FLOAT_EQ(changes[1].ValueChange, 120.0f);
  EXPECT_FLOAT_EQ(table->GetAttributeValue(AttributeType::HealthCurrent), 120.0f);

  // Later modifier changes report the difference from the previous modifier change.
  table->ModifyAttribute(AttributeType::HealthCurrent, -30.0f);
  float wounded = table->GetAttributeValue(AttributeType::HealthCurrent);
  changes.clear();
  table->AddAttributeModifier(AttributeType::HealthMax, EffectApplicationType::Additive, 0.1f, 0, 0);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[1].ValueChange, 10.0f, 1e-4f);
  EXPECT_NEAR(table->GetAttributeValue(AttributeType::HealthCurrent), wounded + 10.0f, 1e-4f);

  // Base changes keep their own last value: the one reported at set-up, 100.
  changes.clear();
  table->ModifyAttribute(AttributeType::HealthMax, 200.0f);  // value 130 -> 260
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[1].CurrentValue, 260.0f, 1e-4f);
  // 260 less the 100 of set-up. Measured from the 130 that the modifiers had reached, it would be
  // 130.
  EXPECT_NEAR(changes[1].ValueChange, 160.0f, 1e-4f);
}

// The stage gets the amount before armour, with its sign turned: -40 against armour 50 is reported
// as 40, although less health is lost. Heals, mana and the neutral team are not reported.
TEST_F(AttributesTable, StageIsToldTheRawDamageOfEachHit) {
  struct Case {
    const char* what;
    Teams team;
    AttributeType type;
    float change;
    bool reported;
  };
  // The two largest hits mark the border: 9999998 is still reported and 9999999 is not. Both are
  // whole numbers a float holds exactly, so the comparison does not suffer from rounding.
  for (Case c : {Case{"damage", Teams::Player, AttributeType::HealthCurrent, -40.0f, true},
                 Case{"enemy damage", Teams::Enemies, AttributeType::HealthCurrent, -7.5f, true},
                 Case{"a change of zero counts", Teams::Enemies, AttributeType::HealthCurrent, 0.0f, true},
                 Case{"the largest counted hit", Teams::Player, AttributeType::HealthCurrent, -9999998.0f, true},
                 Case{"tester's instant kill", Teams::Player, AttributeType::HealthCurrent, -9999999.0f, false},
                 Case{"heal", Teams::Player, AttributeType::HealthCurrent, 10.0f, false},
                 Case{"mana", Teams::Player, AttributeType::ManaCurrent, -10.0f, false},
                 Case{"no team", Teams::Neutral, AttributeType::HealthCurrent, -40.0f, false}}) {
    // The stage is shared by all cases, so the previous case's report has to go before sizes are
    // compared.
    stage->reports.clear();
    auto table = Make(50.0f, c.team);
    table->ModifyAttribute(c.type, c.change);
    ASSERT_EQ(stage->reports.size(), c.reported ? 1u : 0u) << c.what;
    if (c.reported) {
      EXPECT_EQ(stage->reports[0].team, c.team) << c.what;
      EXPECT_EQ(stage->reports[0].increment, -c.change) << c.what;
    }
  }
}

TEST_F(AttributesTable, EveryChangeIsLoggedAndAnnounced) {
  auto table = Make();
  // Armour 50 takes a sixth off 100, so 83.33 is lost and 16.67 is left.
  table->ModifyAttribute(AttributeType::HealthCurrent, -100.0f);
  // Sets Power to 12.5 rather than adding it; from 10 the change is 2.5.
  table->ModifyAttribute(AttributeType::Power, 12.5f);
  EXPECT_EQ(logger->Lines(Level::Log),
            (std::vector<std::string>{
                "[Attributes][AttributesController] Attribute: HealthCurrent | Current Value: 16.67 | Value Change: -83.33",
                "[Attributes][AttributesController] Attribute: Power | Current Value: 12.50 | Value Change: 2.50"}));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].AttributeType, AttributeType::Power);
  EXPECT_EQ(changes[1].CurrentValue, 12.5f);
  EXPECT_EQ(table->GetAttributeBaseValue(AttributeType::Power), 12.5f);

  // A value without a name prints as its number, and rounding to two decimals keeps the minus sign
  // of -0.004.
  AttributeChangeResult unnamed{static_cast<AttributeType>(7), -0.004f, 1234.5678f};
  EXPECT_EQ(unnamed.ToString(), "Attribute: 7 | Current Value: -0.00 | Value Change: 1234.57");
}

// Runs the controller with the game's logger instead of the recording one, to check the final text
// and level of a line in the engine's log. Power goes from 1 to 3, and reading the absent Armor
// gives the warning.
TEST_F(AttributesTable, LinesReachTheEngineLogThroughTheGameLogger) {
  Engine::ScopedLogCapture capture;
  AttributesController table(Teams::Enemies, {{AttributeType::Power, 1.0f}}, {},
                             std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig{}), stage);
  table.ModifyAttribute(AttributeType::Power, 3.0f);
  table.GetAttributeValue(AttributeType::Armor);
  EXPECT_EQ(capture->Messages(Engine::LogType::Log),
            std::vector<std::string>{
                "[Attributes][AttributesController] Attribute: Power | Current Value: 3.00 | Value Change: 2.00"});
  EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
            std::vector<std::string>{"[Attributes]Could not find Attribute Armor"});
}

namespace {

// A logger that drops every plain log line and counts the messages handed to it anyway.
class DroppingLogger final : public BrannicGames::ILogger {
 public:
  // Each overload counts, so a message is noticed whichever way it is handed over.
  void Log(BrannicGames::PackageLogTags, const std::string&) override { ++messages; }
  void Log(const std::string&, const std::string&) override { ++messages; }
  void LogWarning(BrannicGames::PackageLogTags, const std::string&) override { ++messages; }
  void LogWarning(const std::string&, const std::string&) override { ++messages; }
  void LogError(BrannicGames::PackageLogTags, const std::string&) override { ++messages; }
  void LogError(const std::string&, const std::string&) override { ++messages; }
  void LogException(BrannicGames::PackageLogTags, const std::exception_ptr&) override { ++messages; }
  void LogException(const std::string&, const std::exception_ptr&) override { ++messages; }
  // Refuses the plain level alone. The controller is expected to ask this before it makes a line.
  bool WillWrite(Engine::LogType level, const std::string&) const override { return level != Engine::LogType::Log; }
  int messages = 0;
};

}  // namespace

// Dropping the line must not drop the event: three changes are announced while no message reaches
// the logger.
TEST_F(AttributesTable, AChangeBuildsNoLineForALoggerThatDropsIt) {
  auto dropping = std::make_shared<DroppingLogger>();
  AttributesController table(Teams::Enemies, {{AttributeType::Power, 1.0f}}, {}, dropping, stage);
  int announced = 0;
  table.OnAttributeChanged().Add([&announced](const AttributeChangeResult&) { ++announced; });
  for (int i = 0; i < 3; ++i) table.ModifyAttribute(AttributeType::Power, 3.0f + static_cast<float>(i));
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(dropping->messages, 0) << "a line was made for a logger that drops it";
  // Armor is not in this table, and a warning passes WillWrite, so the count goes from 0 to 1.
  table.GetAttributeValue(AttributeType::Armor);  // warnings are still written
  EXPECT_EQ(dropping->messages, 1);
}

// A missing attribute never throws. Reading its value warns and gives the floor of 0.01, while
// reading its base or a compound maximum logs an error and gives 0. Power exists but is a simple
// attribute, so asking for its compound maximum fails too. Adding a modifier to a missing
// attribute logs nothing, which is why five calls leave four lines.
TEST_F(AttributesTable, MissingAttributesLogAndChangeNothing) {
  auto table = Make();
  logger->Clear();
  table->ModifyAttribute(AttributeType::MoveSpeed, 3.0f);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::MoveSpeed), 0.01f);
  EXPECT_EQ(table->GetAttributeBaseValue(AttributeType::PowerSpeed), 0.0f);
  EXPECT_EQ(table->GetCompoundAttributeMaxValue(AttributeType::Power), 0.0f);
  table->AddAttributeModifier(AttributeType::MoveSpeed, EffectApplicationType::Additive, 1.0f, 100, 0);

  EXPECT_EQ(logger->Lines(Level::Error),
            (std::vector<std::string>{"[Attributes]Could not modify Attribute value MoveSpeed",
                                      "[Attributes]Could not find Attribute PowerSpeed",
                                      "[Attributes]Could not find Compound Attribute Power"}));
  EXPECT_EQ(logger->Lines(Level::Warning), std::vector<std::string>{"[Attributes]Could not find Attribute MoveSpeed"});
  EXPECT_TRUE(logger->Lines(Level::Log).empty());
  EXPECT_TRUE(changes.empty());
}

TEST_F(AttributesTable, ModifiersActAsFractionsOfTheBase) {
  // Needed because the timed modifier below runs out as the host steps its frames.
  EngineHost host;
  auto table = Make();
  table->AddAttributeModifier(AttributeType::Power, EffectApplicationType::Additive, 0.5f, 0, 0);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::Power), 15.0f);
  EXPECT_EQ(table->GetAttributeBaseValue(AttributeType::Power), 10.0f);

  // The 1000 makes this modifier temporary; the one above was given 0 and is still there after the
  // frames.
  table->AddAttributeModifier(AttributeType::Power, EffectApplicationType::Subtractive, 0.3f, 1000, 0);
  EXPECT_FLOAT_EQ(table->GetAttributeValue(AttributeType::Power), 12.0f);
  changes.clear();
  host.StepFrames(60);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::Power), 15.0f);
  ASSERT_EQ(changes.size(), 1u);  // the expiry is announced
  EXPECT_FLOAT_EQ(changes[0].ValueChange, 3.0f);

  // The sum is now 1 + 0.5 - 2 = -0.5, which would give -5.
  table->AddAttributeModifier(AttributeType::Power, EffectApplicationType::Subtractive, 2.0f, 0, 0);
  EXPECT_EQ(table->GetAttributeValue(AttributeType::Power), 0.01f);  // reads never go below the floor

  changes.clear();
  table->ClearModifiers();
  EXPECT_EQ(table->GetAttributeValue(AttributeType::Power), 10.0f);
  // Each simple attribute reports its cleared list (the first modifier change of health's
  // maximum reports a rise, which heals by 0 and is announced too); current attributes do not.
  EXPECT_EQ(changes.size(), 5u);
}

// The first entry wins: Power stays 10 although 20 follows, and HealthCurrent stays tied to
// HealthMax. The last pair would make Power compound, but it is already a simple attribute, so
// that pair is ignored as well.
TEST_F(AttributesTable, DuplicatesAreIgnored) {
  std::vector<AttributeValue> values{{AttributeType::HealthMax, 100.0f},
                                     {AttributeType::Power, 10.0f},
                                     {AttributeType::Power, 20.0f}};
  CompoundAttributesRelationshipConfig config{{{AttributeType::HealthCurrent, AttributeType::HealthMax},
                                               {AttributeType::HealthCurrent, AttributeType::Power},
                                               {AttributeType::Power, AttributeType::HealthMax}}};
  AttributesController table(Teams::Player, values, config, logger, stage);
  // This table is not made by Make, so its changes are counted here instead of in the fixture's
  // list.
  int healthChanges = 0;
  table.OnAttributeChanged().Add([&](const AttributeChangeResult& r) {
    if (r.AttributeType == AttributeType::HealthCurrent) ++healthChanges;
  });
  EXPECT_EQ(table.GetAttributeValue(AttributeType::Power), 10.0f);
  table.ModifyAttribute(AttributeType::HealthCurrent, -20.0f);
  table.ModifyAttribute(AttributeType::HealthMax, 120.0f);
  // One for the damage and one for the rise from 100 to 120.
  EXPECT_EQ(healthChanges, 2);  // one heal for the rise, not one per ignored duplicate
  EXPECT_EQ(table.GetAttributeValue(AttributeType::Power), 10.0f);
}

// A compound attribute takes its starting value from its maximum in the table, here ManaMax at
// 100. Its base can be read but not set directly; the setter throws.
TEST_F(AttributesTable, CompoundBaseCannotBeSet) {
  auto table = Make();
  CompoundAttribute mana(AttributeType::ManaCurrent, AttributeType::ManaMax, *table, nullptr);
  EXPECT_EQ(mana.GetCurrentValue(), 100.0f);
  EXPECT_EQ(mana.GetModifiableBaseValue(), 100.0f);
  EXPECT_THROW(mana.SetModifiableBaseValue(5.0f), Mirefield::RolePlay::Attributes::NotImplementedException);
}

// Both services are checked on construction, so a missing one shows up at once and not at the
// first change.
TEST_F(AttributesTable, NeedsItsServices) {
  EXPECT_THROW(AttributesController(Teams::Player, {}, {}, nullptr, stage), std::invalid_argument);
  EXPECT_THROW(AttributesController(Teams::Player, {}, {}, logger, nullptr), std::invalid_argument);
}
