// The draft-3 cases of the JSON Schema Test Suite (draft3-suite/, vendored with its licence):
// every schema written only with what the validator reads must give the suite's verdict on each
// of its cases, and every other schema must be refused when it is loaded, never half applied.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/remote_config/Draft3Schema.hpp"
#include "services/remote_config/SchemaException.hpp"
#include "tests/support/TestPaths.hpp"

using BrannicGames::Firebase::Draft3Schema;
using BrannicGames::Firebase::SchemaException;
using nlohmann::json;

namespace {

std::filesystem::path SuiteDir() {
  return Vantorel::Testing::TestDataDir("services/remote_config").parent_path() / "draft3-suite";
}

// The validator's keywords, written down here apart from its source so that a keyword dropped
// there shows as a schema refused that should run.
constexpr std::array<std::string_view, 8> kReadKeywords = {"type",    "properties", "items",   "required",
                                                           "enum",    "minimum",    "maximum", "additionalProperties"};

// Whether the schema uses nothing but those keywords, in the forms the validator reads: "type" a
// name or a list of names (not of schemas), sub-schemas under "properties", "items" and
// "additionalProperties".
bool WrittenWithReadKeywords(const json& schema) {
  if (!schema.is_object()) return false;
  for (const auto& [keyword, value] : schema.items()) {
    if (std::find(kReadKeywords.begin(), kReadKeywords.end(), keyword) == kReadKeywords.end()) return false;
    if (keyword == "type" && value.is_array() &&
        !std::all_of(value.begin(), value.end(), [](const json& type) { return type.is_string(); }))
      return false;
    if (keyword == "properties") {
      for (const auto& [name, sub] : value.items())
        if (!WrittenWithReadKeywords(sub)) return false;
    }
    if (keyword == "items") {
      if (value.is_array()) {
        if (!std::all_of(value.begin(), value.end(), WrittenWithReadKeywords)) return false;
      } else if (!WrittenWithReadKeywords(value)) {
        return false;
      }
    }
    if (keyword == "additionalProperties" && value.is_object() && !WrittenWithReadKeywords(value)) return false;
  }
  return true;
}

struct SuiteFile {
  std::string name;  // relative to the suite folder
  json groups;
};

std::vector<SuiteFile> ReadSuite() {
  std::vector<SuiteFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SuiteDir())) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    files.push_back({std::filesystem::relative(entry.path(), SuiteDir()).generic_string(), json::parse(in)});
  }
  std::sort(files.begin(), files.end(), [](const SuiteFile& a, const SuiteFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace

TEST(Draft3Suite, EveryCaseOfASchemaTheValidatorReadsGetsTheSuitesVerdictAndEveryOtherSchemaIsRefused) {
  const std::vector<SuiteFile> files = ReadSuite();
  ASSERT_EQ(files.size(), 27u) << "the vendored suite: 23 files and 4 optional ones";

  int cases = 0, passed = 0, schemasRun = 0, schemasRefused = 0;
  for (const auto& file : files) {
    for (const auto& group : file.groups) {
      const std::string where = file.name + ": " + group.at("description").get<std::string>();
      if (!WrittenWithReadKeywords(group.at("schema"))) {
        ++schemasRefused;
        EXPECT_THROW(Draft3Schema::Parse(group.at("schema")), SchemaException) << where;
        continue;
      }
      ++schemasRun;
      Draft3Schema schema = [&] {
        try {
          return Draft3Schema::Parse(group.at("schema"));
        } catch (const SchemaException& error) {
          ADD_FAILURE() << where << ": refused: " << error.what();
          return Draft3Schema::Parse(json::object());
        }
      }();
      for (const auto& test : group.at("tests")) {
        ++cases;
        const bool valid = test.at("valid").get<bool>();
        const std::vector<std::string> faults = schema.Validate(test.at("data"));
        if (faults.empty() == valid) {
          ++passed;
        } else {
          ADD_FAILURE() << where << " / " << test.at("description").get<std::string>() << ": expected "
                        << (valid ? "valid" : "invalid") << ", got "
                        << (faults.empty() ? std::string("valid") : faults.front());
        }
      }
    }
  }
  std::cout << "draft-3 suite: " << passed << " of " << cases << " cases pass, over " << schemasRun
            << " schemas; " << schemasRefused << " schemas refused at load\n";
  EXPECT_GT(schemasRun, 20) << "the keywords the shipped schemas use are in the suite";
}
