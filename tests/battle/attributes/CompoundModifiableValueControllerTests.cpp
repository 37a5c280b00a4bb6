/*
 * Drives a gauge, a current value bounded by a maximum, through a real attribute table instead of
 * a fake one. Each test but the last builds a Mana, which ties gauge and table together, then
 * changes one of them and reads the result from the gauge. Two tests also count the change reports
 * that the table raised on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/attributes/AttributesController.hpp"
#include "battle/attributes/CompoundModifiableValueController.hpp"
#include "tests/support/battle/RecordingLogger.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

using namespace Vantorel::Core::Attributes;
using Vantorel::Core::Units::Teams::Teams;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::RecordingStageService;

namespace {

// A unit's mana: ManaCurrent bounded by ManaMax, starting full, then set to `current`.
struct Mana {
  explicit Mana(float max, float current) {
    table = std::make_shared<AttributesController>(
        Teams::Player, std::vector<AttributeValue>{{AttributeType::ManaMax, max}},
        CompoundAttributesRelationshipConfig{{{AttributeType::ManaCurrent, AttributeType::ManaMax}}},
        std::make_shared<RecordingLogger>(), std::make_shared<RecordingStageService>());
    gauge.Setup(AttributeType::ManaCurrent, table);
    // The pair starts full, so the amount passed is the distance from the maximum: 40 of 100
    // passes -60.
    table->ModifyAttribute(AttributeType::ManaCurrent, current - max);
    // Added after the adjustment above, so changes holds only what a test causes. The handler
    // keeps this object's address, so a Mana must stay where it was built.
    table->OnAttributeChanged().Add([this](const AttributeChangeResult& r) { changes.push_back(r); });
  }

  std::shared_ptr<AttributesController> table;
  CompoundModifiableValueController gauge;
  std::vector<AttributeChangeResult> changes;
};

}  // namespace

TEST(CompoundModifiableValueController, FullComparesWholeParts) {
  struct Case {
    float max;
    float current;
    bool full;
  };
  // Fractions are cut off on both sides: 99.6 counts as 99 of 100 and is not full, while 100.4 of
  // 100.9 counts as 100 of 100 and is.
  for (Case c : {Case{100.0f, 99.6f, false}, Case{100.9f, 100.4f, true}, Case{100.0f, 100.0f, true},
                 Case{100.0f, 0.01f, false}}) {
    Mana mana(c.max, c.current);
    EXPECT_NEAR(mana.gauge.CurrentValue(), c.current, 0.0001f);
    EXPECT_EQ(mana.gauge.IsFull(), c.full) << c.current << " of " << c.max;
  }
}

TEST(CompoundModifiableValueController, ConsumeAllLeavesTheFloor) {
  Mana mana(100.0f, 40.0f);
  mana.gauge.ConsumeAll();
  EXPECT_EQ(mana.gauge.CurrentValue(), 0.01f);
  ASSERT_EQ(mana.changes.size(), 1u);
  EXPECT_FLOAT_EQ(mana.changes[0].ValueChange, -39.99f);

  mana.gauge.ConsumeAll();  // already at the floor: reports a change of 0
  ASSERT_EQ(mana.changes.size(), 2u);
  EXPECT_EQ(mana.changes[1].ValueChange, 0.0f);
  EXPECT_EQ(mana.gauge.CurrentValue(), 0.01f);
}

TEST(CompoundModifiableValueController, GivingStopsWhenFull) {
  Mana mana(100.0f, 0.01f);
  mana.gauge.GiveAsPercentageValue(10);
  EXPECT_FLOAT_EQ(mana.gauge.CurrentValue(), 10.01f);
  // 10.01 + 89.5 is 99.51, whose whole part 99 is still short of 100, so the FillAll below has
  // something to do.
  mana.gauge.Give(89.5f);
  EXPECT_FLOAT_EQ(mana.gauge.CurrentValue(), 99.51f);
  EXPECT_FALSE(mana.gauge.IsFull());
  mana.gauge.FillAll();
  EXPECT_EQ(mana.gauge.CurrentValue(), 100.0f);
  EXPECT_EQ(mana.gauge.MaxValue(), 100.0f);

  // A value of 100 alone would not prove that the calls did nothing, since even a change of 0 is
  // reported; the count does.
  size_t before = mana.changes.size();
  mana.gauge.Give(5.0f);
  mana.gauge.GiveAsPercentageValue(50);
  mana.gauge.FillAll();
  EXPECT_EQ(mana.changes.size(), before);  // full: nothing happens

  mana.gauge.ModifyValue(-30.0f);  // no armour for mana
  EXPECT_EQ(mana.gauge.CurrentValue(), 70.0f);
}

TEST(CompoundModifiableValueController, AMaximumRiseDoesNotRefillMana) {
  Mana mana(100.0f, 50.0f);
  // For the maximum the number passed is the new value, 200 and not 100 + 200, whereas for
  // ManaCurrent it is a difference.
  mana.table->ModifyAttribute(AttributeType::ManaMax, 200.0f);
  EXPECT_EQ(mana.gauge.CurrentValue(), 50.0f);
  EXPECT_EQ(mana.gauge.MaxValue(), 200.0f);
}

TEST(CompoundModifiableValueController, NeedsSetup) {
  CompoundModifiableValueController gauge;
  EXPECT_THROW(gauge.CurrentValue(), std::logic_error);
  EXPECT_THROW(gauge.Setup(AttributeType::ManaCurrent, nullptr), std::invalid_argument);
}
