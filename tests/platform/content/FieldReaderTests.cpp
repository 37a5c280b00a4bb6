/*
 * Checks that FieldReader turns JSON numbers into integers, enums and integer vectors exactly, or
 * refuses them with an error that names the file and the field. Each case goes through
 * ReadNumbers, where Numbers tries its known field names. The outcome is text either way, so
 * accepted and refused numbers share one table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Vector.hpp"

using nlohmann::json;

namespace {

enum class Rank { Low = 0, High = 1 };

// Reads whichever of its integer fields the data has, and keeps it as text.
struct Numbers {
  // Remains when none of the names is present, so a misspelt field in a case shows up as a
  // mismatch.
  std::string read = "nothing read";

  // The field's name selects the C++ type it is read as. Each case holds one field; with several,
  // the last one read here would win.
  void Deserialize(const Engine::FieldReader& fields) {
    Keep<std::int32_t>(fields, "int32");
    Keep<std::uint32_t>(fields, "uint32");
    Keep<std::int8_t>(fields, "int8");
    Keep<std::int64_t>(fields, "int64");
    Keep<std::uint64_t>(fields, "uint64");
    Keep<Rank>(fields, "rank");
    Keep<Engine::Vector2Int>(fields, "cell");
  }

 private:
  template <class T>
  void Keep(const Engine::FieldReader& fields, const char* name) {
    T value{};
    // Read returns false for an absent field, and returning here keeps the text of a field that
    // was found from being overwritten with a zero.
    if (!fields.Read(name, value)) return;
    // std::to_string takes neither a Vector2Int nor a scoped enum, and if constexpr keeps the
    // branches that do not fit T from being compiled. An int8 is promoted to int and prints as a
    // number.
    if constexpr (std::is_same_v<T, Engine::Vector2Int>) {
      read = "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
    } else if constexpr (std::is_enum_v<T>) {
      read = std::to_string(static_cast<int>(value));
    } else {
      read = std::to_string(value);
    }
  }
};

// What reading the fields gives: the value read, or the content error.
std::string ReadNumbers(const json& fields) {
  try {
    Engine::FieldReader reader(fields, nullptr, "Units/u.json");
    Numbers numbers;
    numbers.Deserialize(reader);
    return numbers.read;
  } catch (const Engine::ContentException& error) {
    // The text is copied into the returned string, so it stays valid after the exception is gone.
    return error.what();
  }
}

}  // namespace

TEST(FieldReader, IntegersOutsideTheirTypeAreContentErrorsNamingTheField) {
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    json fields;
    std::string expected;
  };
  // The cell value 16777217 is 2^24 + 1, which a float cannot hold, so reading it exactly shows
  // that cells do not pass through floats. For uint64, 1.8e19 lies below 2^64, about 1.845e19, and
  // 1.9e19 lies above it. NaN counts as not whole rather than out of range, and in [1.5, "a"] the
  // text is reported ahead of the fraction.
  const Case cases[] = {
      // Whole numbers that fit are read exactly, however they are written.
      {json::parse(R"({"int32": 2147483647})"), "2147483647"},
      {json::parse(R"({"int32": -2147483648.0})"), "-2147483648"},
      {json::parse(R"({"uint32": 4294967295.0})"), "4294967295"},
      {json::parse(R"({"int64": -9223372036854775808.0})"), "-9223372036854775808"},
      {json::parse(R"({"uint64": 1.8e19})"), "18000000000000000000"},
      {json::parse(R"({"cell": [2147483647, -2147483648]})"), "(2147483647, -2147483648)"},
      {json::parse(R"({"cell": [16777217, -3]})"), "(16777217, -3)"},
      {json::parse(R"({"cell": {"x": 4, "y": 5.0}})"), "(4, 5)"},
      // Out of range, as integers or as floating-point numbers.
      {json::parse(R"({"int32": 1e300})"), "Units/u.json: field 'int32': the number 1e+300 is out of range"},
      {json::parse(R"({"int32": 3e9})"), "Units/u.json: field 'int32': the number 3000000000.0 is out of range"},
      {json::parse(R"({"int32": 2147483648})"), "Units/u.json: field 'int32': the number 2147483648 is out of range"},
      {json::parse(R"({"uint32": -1})"), "Units/u.json: field 'uint32': the number -1 is out of range"},
      {json::parse(R"({"uint32": -1.0})"), "Units/u.json: field 'uint32': the number -1.0 is out of range"},
      {json::parse(R"({"int8": 128.0})"), "Units/u.json: field 'int8': the number 128.0 is out of range"},
      {json::parse(R"({"int64": 9223372036854775808.0})"),
       "Units/u.json: field 'int64': the number 9.223372036854776e+18 is out of range"},
      {json::parse(R"({"uint64": 1.9e19})"), "Units/u.json: field 'uint64': the number 1.9e+19 is out of range"},
      {json::parse(R"({"rank": 3e9})"), "Units/u.json: field 'rank': the number 3000000000.0 is out of range"},
      {json::parse(R"({"cell": [3e9, 0]})"), "Units/u.json: field 'cell': the number 3000000000.0 is out of range"},
      {json::parse(R"({"cell": [0, 1e300]})"), "Units/u.json: field 'cell': the number 1e+300 is out of range"},
      {json::parse(R"({"cell": {"x": 0, "y": -2147483649}})"),
       "Units/u.json: field 'cell': the number -2147483649 is out of range"},
      {json::parse(R"({"cell": [2147483648, 0]})"), "Units/u.json: field 'cell': the number 2147483648 is out of range"},
      // Not finite: only data built in code can hold these, but they must not reach a cast.
      {json{{"int32", infinity}}, "Units/u.json: field 'int32': the number inf is out of range"},
      {json{{"uint64", -infinity}}, "Units/u.json: field 'uint64': the number -inf is out of range"},
      {json{{"cell", {infinity, 0}}}, "Units/u.json: field 'cell': the number inf is out of range"},
      // Fractions are refused as before.
      {json::parse(R"({"int32": 2.5})"), "Units/u.json: field 'int32': expected a whole number, got 2.5"},
      {json{{"int32", std::numeric_limits<double>::quiet_NaN()}},
       "Units/u.json: field 'int32': expected a whole number, got nan"},
      {json::parse(R"({"cell": [1.5, 2]})"), "Units/u.json: field 'cell': expected whole numbers, got an array"},
      {json::parse(R"({"cell": [1.5, "a"]})"), "Units/u.json: field 'cell': expected a number, got \"a\""},
  };
  for (const auto& c : cases) {
    // The dump identifies the failing case, though JSON has no form for infinity or NaN, so those
    // cases show null there.
    EXPECT_EQ(ReadNumbers(c.fields), c.expected) << c.fields.dump();
  }
}
