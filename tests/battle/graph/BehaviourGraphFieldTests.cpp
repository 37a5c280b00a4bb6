/*
 * Follows one task field from its JSON form to the stored value and on to the C++ type a task asks
 * for. FromJson chooses the stored form from the declared type and the JSON value, ToJson writes
 * it out again, and GetValue converts it on reading. A bad field can therefore fail at two points:
 * when it is stored, or later when it is read as a type it does not fit. The tests keep these
 * points apart by calling Field alone or Field followed by GetValue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/graph/NotImplementedException.hpp"
#include "battle/graph/ReflectionSerializationData.hpp"

namespace Vantorel::Testing {
namespace {

using Json = nlohmann::json;
using Value = ReflectionSerializationData::ValueType;

ReflectionSerializationData Field(const std::string& type, const Json& value) {
  // The name is fixed to 'f', which is the name the expected error messages quote.
  return ReflectionSerializationData::FromJson({{"name", "f"}, {"type", type}, {"value", value}});
}

TEST(BehaviourGraphFields, ValuesAreNormalisedByTheirDeclaredType) {
  struct Case {
    const char* type;
    Json value;
    Value expected;
  };
  // The JSON value counts as much as the declared type. A whole number stays an integer even for a
  // float field, so 2 is stored as int64 while 2.5 becomes a float or a double as declared.
  // Vectors and lists of vectors are flattened into one list of floats, so two Vector3 values give
  // six floats. A list type without a form of its own, such as bool[], keeps its elements as JSON.
  // An asset reference without a bundle name gets an empty one.
  const Case cases[] = {
      {"float", 2.5, Value(2.5f)},
      {"double", 2.5, Value(2.5)},
      {"float", 2, Value(std::int64_t{2})},
      {"int", 3, Value(std::int64_t{3})},
      {"string", "x", Value(std::string("x"))},
      {"bool", true, Value(true)},
      {"float", nullptr, Value(std::monostate{})},
      {"Vector2", Json::array({1, 2}), Value(std::vector<float>{1, 2})},
      {"List<Vector3>", Json::array({1, 2, 3, 4, 5, 6}), Value(std::vector<float>{1, 2, 3, 4, 5, 6})},
      {"float[]", Json::array({0.5, 1}), Value(std::vector<float>{0.5f, 1.0f})},
      {"List<int>", Json::array({1, -2}), Value(std::vector<int>{1, -2})},
      {"string[]", Json::array({"a", "b"}), Value(std::vector<std::string>{"a", "b"})},
      {"Asset:Sprite", {{"bundleName", "units"}, {"assetPath", "a/b.png"}},
       Value(GraphObjectMetadata("units", "a/b.png"))},
      {"List<Asset>", Json::array({{{"assetPath", "p"}}}), Value(std::vector<GraphObjectMetadata>{{"", "p"}})},
      {"bool[]", Json::array({true, false}), Value(std::vector<Json>{true, false})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value.dump());
    const ReflectionSerializationData field = Field(c.type, c.value);
    // Two variants are equal only if they hold the same alternative, so an int64 2 does not pass
    // for a float 2. This checks the stored kind as well as the number.
    EXPECT_EQ(field.Value(), c.expected);
    // The stored text form reads back to the same value.
    EXPECT_EQ(ReflectionSerializationData::FromJson(field.ToJson()).Value(), c.expected);
  }
}

TEST(BehaviourGraphFields, GetValueTurnsTheStoredFormBack) {
  EXPECT_EQ(Field("Vector2", Json::array({1, 2})).GetValue<GraphVector2>(), (GraphVector2{1, 2}));
  // Vectors convert between sizes: a missing z is read as 0, and the next line shows a surplus z
  // being dropped.
  EXPECT_EQ(Field("Vector2", Json::array({1, 2})).GetValue<GraphVector3>(), (GraphVector3{1, 2, 0}));
  EXPECT_EQ(Field("Vector3", Json::array({1, 2, 3})).GetValue<GraphVector2>(), (GraphVector2{1, 2}));
  // The flat list is cut up by the size of the requested vector: six floats in threes give two
  // vectors, and below four floats in pairs also give two.
  EXPECT_EQ(Field("List<Vector3>", Json::array({1, 2, 3, 4, 5, 6})).GetValue<std::vector<GraphVector3>>(),
            (std::vector<GraphVector3>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(Field("Vector2[]", Json::array({1, 2, 3, 4})).GetValue<std::vector<GraphVector2>>(),
            (std::vector<GraphVector2>{{1, 2}, {3, 4}}));
  // Stored as an integer, as shown above, and converted to float only on this read.
  EXPECT_FLOAT_EQ(Field("float", 2).GetValue<float>(), 2.0f);
  EXPECT_EQ(Field("int", 7).GetValue<int>(), 7);
  EXPECT_EQ(Field("Asset", {{"bundleName", "b"}, {"assetPath", "p"}}).GetValue<GraphObjectMetadata>().AssetPath(), "p");
}

TEST(BehaviourGraphFields, ValuesThatCannotBeStoredOrReadFailClearly) {
  // A JSON object is stored only as an asset reference, so for an int field there is no form to
  // put it in.
  EXPECT_THAT([] { Field("int", {{"a", 1}}); }, ::testing::ThrowsMessage<NotImplementedException>("Type not implemented"));
  EXPECT_THAT([] { Field("List<float>", Json::array({"x"})); },
              ::testing::ThrowsMessage<std::invalid_argument>("Task field 'f': expects a list of numbers"));
  EXPECT_THAT([] { Field("List<Asset>", Json::array({1})); },
              ::testing::ThrowsMessage<std::invalid_argument>(
                  "Task field 'f': an asset reference must be an object with bundleName and assetPath"));
  // Text in a float field can be stored, so the error comes from GetValue and names the declared
  // type as well as the requested one.
  EXPECT_THAT([] { Field("float", "x").GetValue<float>(); },
              ::testing::ThrowsMessage<std::invalid_argument>("Task field 'f' of type 'float' cannot be read as float"));
  // Four floats do not divide into threes: one vector would be complete and one number would be
  // left over, so the whole read is refused.
  EXPECT_THAT([] { Field("Vector3[]", Json::array({1, 2, 3, 4})).GetValue<std::vector<GraphVector3>>(); },
              ::testing::ThrowsMessage<std::invalid_argument>(
                  "Task field 'f' of type 'Vector3[]' cannot be read as Vector3 list"));
  // A fraction is refused rather than cut down to 1.
  EXPECT_THAT([] { Field("int", 1.5).GetValue<int>(); },
              ::testing::ThrowsMessage<std::invalid_argument>("Task field 'f' of type 'int' cannot be read as int"));
  // Fits into the stored int64 but lies above 2147483647, the largest 32-bit int, so the range is
  // checked again on reading.
  EXPECT_THAT([] { Field("int", 5000000000LL).GetValue<int>(); }, ::testing::Throws<std::invalid_argument>());
}

TEST(BehaviourGraphFields, NumbersBeyondTheFloatRangeAreNotStoredOrReadAsFloats) {
  struct Case {
    const char* type;
    Json value;
  };
  // The largest float is about 3.4e38, so 1e39 is a valid double that would turn into infinity as
  // a float. Lists are checked element by element: the 1 is fine and the 1e39 after it is not.
  const Case cases[] = {
      {"float", 1e39}, {"float", -1e39}, {"List<float>", Json::array({1, 1e39})}, {"Vector3", Json::array({1e39, 0, 0})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value.dump());
    // MatchesRegex has to match the whole message. The optional minus covers the negative case,
    // and the plus is escaped because it is an operator in the pattern.
    EXPECT_THAT([&] { Field(c.type, c.value); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::MatchesRegex(
                    "Task field 'f': the number -?1e\\+39 is out of the float range")));
  }
  // A double field may hold what a float cannot. It is stored unchanged, and only the read as
  // float fails.
  const ReflectionSerializationData huge = Field("double", 1e300);
  EXPECT_EQ(huge.GetValue<double>(), 1e300);
  EXPECT_THAT([&] { huge.GetValue<float>(); },
              ::testing::ThrowsMessage<std::invalid_argument>("Task field 'f' of type 'double' cannot be read as float"));
  EXPECT_FLOAT_EQ(Field("double", 3.0e38).GetValue<float>(), 3.0e38f) << "the float range itself reads";
}

}  // namespace
}  // namespace Vantorel::Testing
