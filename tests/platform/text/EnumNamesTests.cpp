/*
 * Tests the conversion of enum values to text and back, driven by names registered with macros,
 * with results modelled on C# enums. The enums at the top each stand for one case: plain, flags,
 * aliased, signed, unscoped, nested, global and unregistered. The macros specialise behaviour by
 * type, and each is used in the namespace around its enum. The tests then format, parse and list
 * the values, and check part of the result at compile time.
 */
#include "platform/text/EnumNames.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/FormatException.hpp"

namespace Vantorel::Testing::EnumNames {

enum class Teams { Neutral, Player, Enemy };
ENGINE_ENUM_NAMES(Teams, {Teams::Neutral, "Neutral"}, {Teams::Player, "Player"}, {Teams::Enemy, "Enemy"});

// A C# [Flags] enum, registered out of value order, with an alias sharing the value 8.
enum class UnitRole : std::uint32_t { None = 0, Tank = 1, Melee = 2, Ranged = 4, Support = 8 };
ENGINE_FLAGS_ENUM_NAMES(UnitRole, {UnitRole::None, "None"}, {UnitRole::Melee, "Melee"},
                        {UnitRole::Tank, "Tank"}, {UnitRole::Ranged, "Ranged"},
                        {UnitRole::Support, "Support"}, {UnitRole::Support, "Healer"});

// A flags enum without a zero name.
enum class Layers { Ground = 1, Air = 2 };
// With no name for 0, an empty set has to be printed as the number.
ENGINE_FLAGS_ENUM_NAMES(Layers, {Layers::Ground, "Ground"}, {Layers::Air, "Air"});

// The narrow signed type shows that hex width, number range and sort order follow the underlying
// type and not int.
enum class Signed : std::int8_t { Low = -2, Zero = 0, High = 3 };
ENGINE_ENUM_NAMES(Signed, {Signed::Low, "Low"}, {Signed::Zero, "Zero"}, {Signed::High, "High"});

// A plain (unscoped) enum, as C# enums convert to numbers.
enum Sound { Click = 10, Whoosh = 20, Boom = 10 };
ENGINE_ENUM_NAMES(Sound, {Click, "Click"}, {Whoosh, "Whoosh"}, {Boom, "Boom"});

struct Holder {
  enum class State { Idle, Busy };
};
// An enum nested in a class: registered in the namespace enclosing the class.
ENGINE_ENUM_NAMES(Holder::State, {Holder::State::Idle, "Idle"}, {Holder::State::Busy, "Busy"});

// Has no names on purpose: the conversions must still compile for it and work with numbers alone.
enum class NotRegistered { A, B };

// Scoped enums have no built-in operator|, so the values are combined through their underlying
// type.
UnitRole operator|(UnitRole a, UnitRole b) {
  return static_cast<UnitRole>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace Vantorel::Testing::EnumNames

// An enum registered from the global namespace.
enum class EnumNamesTestGlobal { One = 1, Two = 2 };
ENGINE_ENUM_NAMES(EnumNamesTestGlobal, {EnumNamesTestGlobal::One, "One"}, {EnumNamesTestGlobal::Two, "Two"});

namespace {

using namespace Vantorel::Testing::EnumNames;
using Engine::EnumToString;
using Engine::TryParseEnum;

TEST(EnumNames, NamedValuesGiveTheirName) {
  EXPECT_EQ(EnumToString(Teams::Neutral), "Neutral");
  EXPECT_EQ(EnumToString(Teams::Player), "Player");
  EXPECT_EQ(EnumToString(Teams::Enemy), "Enemy");
  EXPECT_EQ(EnumToString(Signed::Low), "Low");
  EXPECT_EQ(EnumToString(Holder::State::Busy), "Busy");
  EXPECT_EQ(EnumToString(EnumNamesTestGlobal::Two), "Two");
  EXPECT_EQ(EnumToString(Whoosh), "Whoosh");
}

TEST(EnumNames, SharedValueGivesTheFirstRegisteredName) {
  // Click and Boom are both 10, so the value cannot tell them apart and the name registered first
  // wins.
  EXPECT_EQ(EnumToString(Boom), "Click");
  EXPECT_EQ(EnumToString(UnitRole::Support), "Support");
}

TEST(EnumNames, UnnamedValuesGiveTheirNumber) {
  EXPECT_EQ(EnumToString(static_cast<Teams>(7)), "7");
  EXPECT_EQ(EnumToString(static_cast<Teams>(-1)), "-1");
  EXPECT_EQ(EnumToString(static_cast<Signed>(-128)), "-128");
  // The underlying type is unsigned, so the full bit pattern prints as 4294967295 and not as -1.
  EXPECT_EQ(EnumToString(static_cast<UnitRole>(0xFFFFFFFFU)), "4294967295");
  EXPECT_EQ(EnumToString(NotRegistered::B), "1");
}

TEST(EnumNames, FlagsCombinationsJoinNamesInAscendingValueOrder) {
  EXPECT_EQ(EnumToString(UnitRole::Tank | UnitRole::Melee), "Tank, Melee");
  // Both operand orders give the value 3, and Melee was registered before Tank, so the output
  // order comes from the values and not from the registration.
  EXPECT_EQ(EnumToString(UnitRole::Melee | UnitRole::Tank), "Tank, Melee");
  EXPECT_EQ(EnumToString(UnitRole::Tank | UnitRole::Ranged | UnitRole::Support), "Tank, Ranged, Support");
  EXPECT_EQ(EnumToString(UnitRole::Melee), "Melee");
  EXPECT_EQ(EnumToString(UnitRole::None), "None");
  // Compare None above: zero prints as a name only where one is registered.
  EXPECT_EQ(EnumToString(static_cast<Layers>(0)), "0");
  EXPECT_EQ(EnumToString(static_cast<Layers>(3)), "Ground, Air");
  // 16 has no name: the combination cannot be expressed, so the number
  EXPECT_EQ(EnumToString(static_cast<UnitRole>(17)), "17");
  EXPECT_EQ(EnumToString(static_cast<Layers>(4)), "4");
}

TEST(EnumNames, FormatSpecifiers) {
  EXPECT_EQ(EnumToString(Teams::Enemy, "G"), "Enemy");
  EXPECT_EQ(EnumToString(Teams::Enemy, "D"), "2");
  // X pads to the full width of the underlying type: 4 bytes give 8 digits, while the one-byte
  // Signed gives 2, with -2 shown as FE.
  EXPECT_EQ(EnumToString(Teams::Enemy, "X"), "00000002");
  EXPECT_EQ(EnumToString(Signed::Low, "X"), "FE");
  // Specifiers are accepted in lower case as well.
  EXPECT_EQ(EnumToString(Signed::Low, "d"), "-2");
  // "F" formats any enum as flags
  EXPECT_EQ(EnumToString(static_cast<Teams>(3), "F"), "Player, Enemy");
  // Without F a plain enum is not split into names, although 3 equals Player | Enemy (1 | 2).
  EXPECT_EQ(EnumToString(static_cast<Teams>(3)), "3");
  EXPECT_THROW(EnumToString(Teams::Enemy, "N0"), Engine::FormatException);
}

TEST(EnumNames, TryParseReadsNamesExactly) {
  Teams team = Teams::Neutral;
  EXPECT_TRUE(TryParseEnum("Player", team));
  EXPECT_EQ(team, Teams::Player);
  // Spaces around the name are ignored, while case has to match unless ignoreCase is passed.
  EXPECT_TRUE(TryParseEnum(" Enemy ", team));
  EXPECT_EQ(team, Teams::Enemy);

  team = Teams::Neutral;
  EXPECT_FALSE(TryParseEnum("player", team));
  EXPECT_EQ(team, Teams::Neutral) << "a failed parse leaves the value";
  EXPECT_FALSE(TryParseEnum("", team));
  EXPECT_FALSE(TryParseEnum("Nobody", team));
  // A trailing comma leaves an empty name at the end, which fails the whole text even though
  // Player is known.
  EXPECT_FALSE(TryParseEnum("Player,", team));

  EXPECT_TRUE(TryParseEnum("player", team, /*ignoreCase*/ true));
  EXPECT_EQ(team, Teams::Player);
  EXPECT_TRUE(TryParseEnum("ENEMY", team, true));
  EXPECT_EQ(team, Teams::Enemy);
}

TEST(EnumNames, TryParseReadsNumbersAndCombinations) {
  Teams team{};
  // A number need not belong to a named value; it has to fit the underlying type, which
  // 99999999999 does not.
  EXPECT_TRUE(TryParseEnum("7", team));
  EXPECT_EQ(static_cast<int>(team), 7);
  EXPECT_TRUE(TryParseEnum("-1", team));
  EXPECT_EQ(static_cast<int>(team), -1);
  EXPECT_FALSE(TryParseEnum("99999999999", team));

  UnitRole role{};
  EXPECT_TRUE(TryParseEnum("Tank, Melee", role));
  EXPECT_EQ(role, UnitRole::Tank | UnitRole::Melee);
  EXPECT_TRUE(TryParseEnum("Melee,Tank", role));
  EXPECT_EQ(role, UnitRole::Tank | UnitRole::Melee);
  // The alias is read as the shared value 8, though formatting that value gives Support.
  EXPECT_TRUE(TryParseEnum("Healer", role));
  EXPECT_EQ(role, UnitRole::Support);
  // One unknown name fails the whole list; the known part is not accepted alone.
  EXPECT_FALSE(TryParseEnum("Tank, Nope", role));
  EXPECT_FALSE(TryParseEnum("-1", role)) << "out of the unsigned range";

  Signed small{};
  // The int8_t range is -128 to 127, so the lowest value is read and 128 is refused.
  EXPECT_TRUE(TryParseEnum("-128", small));
  EXPECT_EQ(static_cast<int>(small), -128);
  EXPECT_FALSE(TryParseEnum("128", small));

  NotRegistered unregistered{};
  EXPECT_TRUE(TryParseEnum("1", unregistered));
  EXPECT_EQ(unregistered, NotRegistered::B);
  EXPECT_FALSE(TryParseEnum("B", unregistered));
}

TEST(EnumNames, EveryTextRoundTrips) {
  // 0 to 15 cover every combination of the four named bits. 16 to 39 contain a bit without a name,
  // so they are printed as numbers, such as 17 as "17", and must be parsed back as numbers.
  for (std::uint32_t bits = 0; bits < 40; ++bits) {
    const auto role = static_cast<UnitRole>(bits);
    UnitRole parsed{};
    ASSERT_TRUE(TryParseEnum(EnumToString(role), parsed)) << EnumToString(role);
    EXPECT_EQ(parsed, role) << EnumToString(role);
  }
}

TEST(EnumNames, ValuesAndCounts) {
  static_assert(Engine::EnumNames<Teams>::registered);
  static_assert(Engine::EnumNames<Teams>::count == 3);
  static_assert(!Engine::EnumNames<Teams>::flags);
  static_assert(Engine::EnumNames<UnitRole>::flags);
  // The alias counts as an entry of its own: five values but six names.
  static_assert(Engine::EnumNames<UnitRole>::count == 6);
  static_assert(!Engine::EnumNames<NotRegistered>::registered);
  static_assert(Engine::EnumNames<NotRegistered>::count == 0);

  const auto teams = Engine::EnumValues<Teams>();
  EXPECT_EQ(std::vector<Teams>(teams.begin(), teams.end()),
            (std::vector<Teams>{Teams::Neutral, Teams::Player, Teams::Enemy}));

  // As Enum.GetValues: ascending by value (unsigned), duplicates kept.
  const auto roles = Engine::EnumValues<UnitRole>();
  EXPECT_EQ(std::vector<UnitRole>(roles.begin(), roles.end()),
            (std::vector<UnitRole>{UnitRole::None, UnitRole::Tank, UnitRole::Melee, UnitRole::Ranged,
                                   UnitRole::Support, UnitRole::Support}));
  // Sorted by the unsigned bit pattern, -2 counts as 254 in one byte, so Low comes after High,
  // which is 3.
  const auto signedValues = Engine::EnumValues<Signed>();
  EXPECT_EQ(std::vector<Signed>(signedValues.begin(), signedValues.end()),
            (std::vector<Signed>{Signed::Zero, Signed::High, Signed::Low}));

  EXPECT_TRUE(Engine::EnumValues<NotRegistered>().empty());
  EXPECT_EQ(Engine::EnumNames<Teams>::entries[1].name, "Player");

  // Being inside static_assert, the lookup has to work at compile time, and for an undefined value
  // as well.
  static_assert(Engine::EnumIsDefined(Teams::Enemy));
  static_assert(!Engine::EnumIsDefined(static_cast<Teams>(5)));
}

}  // namespace
