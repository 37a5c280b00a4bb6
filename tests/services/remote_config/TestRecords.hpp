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

// A record with a member the schema does not describe, of a kind the remote value may not fit.
struct TestPityCounterWithExtra {
  std::string PityCounterId;
  int Extra = 5;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPityCounterWithExtra, PityCounterId, Extra)

struct TestPityCountersWithExtra {
  std::vector<TestPityCounterWithExtra> PityCountersRemoteData{TestPityCounterWithExtra{"unread", 5}};
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestPityCountersWithExtra, PityCountersRemoteData)

}  // namespace Vantorel::Testing
