/*
 * Rewrites JSON schemas and then checks JSON values against them. The fixer moves a "required"
 * list of names from an object schema onto the named properties as "required": true, the only form
 * of that keyword the Draft 3 parser accepts, so a schema with lists has to pass through the fixer
 * before Parse. Schemas that cannot be used are refused with a SchemaException that names the
 * place, while faults in a checked value come back from Validate as a list of strings. Messages
 * are compared as whole texts, so a change of wording shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/remote_config/Draft3Schema.hpp"
#include "services/remote_config/SchemaException.hpp"
#include "services/remote_config/SchemaRequiredFixer.hpp"

using BrannicGames::Firebase::Draft3Schema;
using BrannicGames::Firebase::SchemaException;
using BrannicGames::Firebase::SchemaRequiredFixer;
using nlohmann::json;

TEST(SchemaRequiredFixer, TurnsARequiredListIntoFlagsOnTheNamedProperties) {
  // The list must vanish from the parent as well as appear as a flag on A. Comparing parsed JSON
  // keeps the order of members out of the result.
  json schema = json::parse(R"({"type":"object","properties":{"A":{"type":"object"}},"required":["A"]})");
  SchemaRequiredFixer::FixRequiredElements(schema);
  EXPECT_EQ(schema, json::parse(R"({"type":"object","properties":{"A":{"type":"object","required":true}}})"));

  // Down through properties and array items, one object or a list of them.
  std::string nested = SchemaRequiredFixer::FixRequiredElements(R"({"type":"array","items":[
      {"type":"object","properties":{"B":{"type":"string"}},"required":["B"]},
      {"type":"array","items":{"type":"object","properties":{"C":{"type":"integer"}},"required":["C"]}}]})");
  // Both sides are parsed because this overload returns text, whose spacing is of no interest.
  EXPECT_EQ(json::parse(nested), json::parse(R"({"type":"array","items":[
      {"type":"object","properties":{"B":{"type":"string","required":true}}},
      {"type":"array","items":{"type":"object","properties":{"C":{"type":"integer","required":true}}}}]})"));

  // Other types and members it does not visit are left alone.
  json other = json::parse(R"({"type":["object","null"],"required":["X"]})");
  // The type is a list here and not the plain string "object", so the schema stays as it is,
  // although "required" names an X that no property describes. Under the plain type, a name that
  // "properties" lacks is refused, as the next test shows.
  SchemaRequiredFixer::FixRequiredElements(other);
  EXPECT_EQ(other, json::parse(R"({"type":["object","null"],"required":["X"]})"));
}

TEST(SchemaRequiredFixer, RefusesSchemasItCannotRewrite) {
  struct Case {
    const char* name;
    const char* schema;
    // Null where the wording is not compared. A SchemaException is still needed, since an
    // exception of another type escapes the catch and fails the test.
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no type", R"({"properties":{}})", "Schema #: a schema needs a \"type\""},
      {"a property without type", R"({"type":"object","properties":{"A":{}}})",
       "Schema #/properties/A: a schema needs a \"type\""},
      {"a required name without a property", R"({"type":"object","properties":{},"required":["A"]})",
       "Schema #: \"required\" names \"A\", which \"properties\" lacks"},
      {"already required", R"({"type":"object","properties":{"A":{"type":"string","required":true}},"required":["A"]})",
       "Schema #/properties/A: it already has \"required\", and \"required\" of its parent names it"},
      {"an item without type", R"({"type":"array","items":{"minimum":1}})",
       "Schema #/items: a schema needs a \"type\""},
      {"not JSON", "{", nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    try {
      // The explicit std::string picks the overload that takes text, so the broken text "{" also
      // has to surface as a SchemaException.
      SchemaRequiredFixer::FixRequiredElements(std::string(each.schema));
      ADD_FAILURE() << "rewritten";
    } catch (const SchemaException& error) {
      if (each.message) {
        EXPECT_EQ(std::string(error.what()), each.message);
      }
    }
  }
}

TEST(Draft3Schema, ReportsEveryFaultWithItsPlace) {
  // Only Id is required, so the cases aimed at other members carry a valid Id to keep its fault
  // out of their lists.
  Draft3Schema schema = Draft3Schema::Parse(json::parse(R"({
    "type": "object",
    "properties": {
      "Id": {"type": "string", "required": true},
      "Count": {"type": "integer", "minimum": 0, "maximum": 10},
      "Kind": {"type": "string", "enum": ["a", "b"]},
      "Tags": {"type": "array", "items": {"type": "string"}},
      "Pair": {"type": "array", "items": [{"type": "number"}, {"type": "boolean"}]},
      "Closed": {"type": "object", "properties": {"X": {"type": "any"}}, "additionalProperties": false},
      "Map": {"type": "object", "additionalProperties": {"type": ["number", "null"]}}
    }
  })"));
  struct Case {
    const char* instance;
    // The exact list in its exact order; empty means the value is valid.
    std::vector<std::string> faults;
  };
  // The first case gathers what is allowed: a third item in Pair beyond its two item schemas, an
  // array for the type "any", the integer 2 where a number is asked, and the member Unknown,
  // because the root does not forbid additional properties. Limits are printed as floating point
  // numbers, so "minimum": 0 reads 0.0, while the value keeps its own form, -1. A root of the
  // wrong type gives that single fault, without a second one for the missing Id.
  const std::vector<Case> cases = {
      {R"({"Id": "x", "Count": 3, "Kind": "a", "Tags": ["t"], "Pair": [1.5, true, "extra"], "Closed": {"X": [1]},
          "Map": {"k": null, "j": 2}, "Unknown": 1})",
       {}},
      {R"({"Count": 2})", {"#: the required property \"Id\" is missing"}},
      // Draft 3: a number written as a floating point one is no integer, even a whole one.
      {R"({"Id": "x", "Count": 2.0})", {"#/Count: expected integer, found number"}},
      {R"({"Id": 5})", {"#/Id: expected string, found integer"}},
      {R"({"Id": "x", "Count": 2.5})", {"#/Count: expected integer, found number"}},
      {R"({"Id": "x", "Count": -1})", {"#/Count: the value -1 is below the minimum 0.0"}},
      {R"({"Id": "x", "Count": 11})", {"#/Count: the value 11 is above the maximum 10.0"}},
      {R"({"Id": "x", "Kind": "c"})", {"#/Kind: the value \"c\" is not one of [\"a\",\"b\"]"}},
      {R"({"Id": "x", "Tags": ["t", 1, null]})",
       {"#/Tags/1: expected string, found integer", "#/Tags/2: expected string, found null"}},
      {R"({"Id": "x", "Pair": [true, 1]})",
       {"#/Pair/0: expected number, found boolean", "#/Pair/1: expected boolean, found integer"}},
      {R"({"Id": "x", "Closed": {"Y": 1}})", {"#/Closed: the property \"Y\" is not allowed"}},
      {R"({"Id": "x", "Map": {"k": "text"}})", {"#/Map/k: expected number or null, found string"}},
      {R"([])", {"#: expected object, found array"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.instance);
    // Faults do not stop the check at the first one: Tags with 1 and null at positions 1 and 2
    // must give two entries, in item order.
    EXPECT_EQ(schema.Validate(json::parse(each.instance)), each.faults);
  }
}

TEST(Draft3Schema, RefusesKeywordsItDoesNotKnowOrCannotRead) {
  struct Case {
    const char* schema;
    const char* message;
  };
  // A keyword the parser does not handle is refused and not skipped, because skipping it would let
  // Validate pass values the schema means to exclude. The place is normally the schema that holds
  // the keyword, but an unknown type name is placed at the "type" member itself, as #/type.
  const std::vector<Case> cases = {
      {R"({"type": "string", "pattern": "^a"})", "Schema #: the keyword \"pattern\" is not supported"},
      {R"({"type": "object", "properties": {"A": {"type": "array", "minItems": 1}}})",
       "Schema #/properties/A: the keyword \"minItems\" is not supported"},
      {R"({"type": "object", "additionalProperties": {"format": "date"}})",
       "Schema #/additionalProperties: the keyword \"format\" is not supported"},
      {R"({"type": "strings"})", "Schema #/type: \"type\" names the unknown type \"strings\""},
      {R"({"type": "object", "required": ["A"]})", "Schema #: \"required\" must be true or false (draft 3)"},
      {R"({"type": "number", "minimum": "0"})", "Schema #: \"minimum\" must be a number"},
      {R"({"type": "string", "enum": []})", "Schema #: \"enum\" must be a list of at least one value"},
      {R"({"type": "object", "properties": {"A": 1}})", "Schema #/properties/A: a schema must be a JSON object"},
      {R"([])", "Schema #: a schema must be a JSON object"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.schema);
    try {
      // The case texts are well-formed JSON, so an exception caught here comes from Parse and not
      // from reading the text.
      Draft3Schema::Parse(json::parse(each.schema));
      ADD_FAILURE() << "parsed";
    } catch (const SchemaException& error) {
      EXPECT_EQ(std::string(error.what()), each.message);
    }
  }
}
