#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Small stand-ins for the records the game's readers define, read by field name the way they
// will be: nlohmann's from_json with defaults (a missing member keeps the field's default).
namespace Vantorel::Testing {

struct TestPrice {
  std::string Name;
  double Amount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPrice, Name, Amount)

// Reads two of the box's members, and one the JSON never has.
struct TestGachaBox {
  float MultipleOpenHcDiscountPercentage = -1;
  TestPrice DefaultGachaPrice;
  int NotInTheJson = 7;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestGachaBox, MultipleOpenHcDiscountPercentage, DefaultGachaPrice,
                                                NotInTheJson)

struct TestGachaConfigs {
  std::map<std::string, TestGachaBox> GachaNameToConfigDict;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestGachaConfigs, GachaNameToConfigDict)

struct TestPityCounter {
  std::string PityCounterId;
  int ForceDropThreshold = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPityCounter, PityCounterId, ForceDropThreshold)

struct TestPityCounters {
  std::vector<TestPityCounter> PityCountersRemoteData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPityCounters, PityCountersRemoteData)

// The same key read into a record whose field has another kind than the JSON: it cannot fit.
struct TestPityCountersAsText {
  std::vector<std::string> PityCountersRemoteData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPityCountersAsText, PityCountersRemoteData)

}  // namespace Vantorel::Testing

namespace Vantorel::Testing {

// A field of a kind no JSON array fits.
struct TestPityCountersAsNumber {
  int PityCountersRemoteData = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPityCountersAsNumber, PityCountersRemoteData)

}  // namespace Vantorel::Testing
