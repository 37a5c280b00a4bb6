/*
 * Checks that exactly one credits configuration asset must exist, and that the one found is shared
 * while its content is loaded. Each test opens an economy bed over its own content folder or over
 * the default content. It then either creates the shop and reads the error or asks the provider
 * directly. The provider takes no folder argument, so the bed alive at that moment decides which
 * content it sees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/credits/persistence/ResourcesCreditsConfigProvider.hpp"
#include "economy/shop/Shop.hpp"
#include "tests/app_core/support/ContentFolder.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"

using BrannicGames::Persistence::ResourcesCreditsConfigProvider;
using BrannicGames::Shop::Shop;
using Vantorel::Testing::Economy::EconomyTestBed;
using Vantorel::Testing::ContentFolder;

namespace {

constexpr const char* kConfigA = R"({"$type": "CreditConfig", "credits": [{"Name": "SoftCurrency", "Value": 1}]})";
constexpr const char* kConfigB = R"({"$type": "CreditConfig", "credits": []})";

// The message with which making the shop, and with it the credits, fails over this content.
std::string ShopCreationFailure(const ContentFolder& content) {
  EconomyTestBed bed(content.Root());
  auto shop = Shop::Create(bed.Provider(), bed.Analytics(), bed.Logger(), nullptr, {});
  // Creation is a task that advances as the host is stepped, so it is driven to completion, with
  // 100 as the limit, before GetResult rethrows its failure.
  bed.Host().StepUntil([&] { return shop.IsCompleted(); }, 100);
  try {
    shop.GetResult();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(CreditConfig, WithoutExactlyOneConfigurationTheCreditsCannotStart) {
  ContentFolder none;
  // The content has the right type but neither accepted location: Resources/CreditConfig.json or a
  // file under Resources/CreditConfig/. It therefore counts as no configuration.
  none.Write("Resources/Other.json", kConfigB);
  EXPECT_EQ(ShopCreationFailure(none), "Could not find any CreditConfig. Create a config asset at the resources folder.");

  ContentFolder two;
  two.Write("Resources/CreditConfig/A.json", kConfigA);
  two.Write("Resources/CreditConfig/B.json", kConfigB);
  EXPECT_EQ(ShopCreationFailure(two), "Multiple CreditConfig files found. Please remove exceeding configs.");
}

TEST(CreditConfig, TheOneFoundIsKeptWhileItsContentIsLoaded) {
  ContentFolder one;
  one.Write("Resources/CreditConfig.json", kConfigA);
  {
    EconomyTestBed bed(one.Root());
    ResourcesCreditsConfigProvider provider;
    auto config = provider.GetCreditsConfig();
    ASSERT_EQ(config->credits.size(), 1u);
    EXPECT_EQ(config->credits[0].Name, "SoftCurrency");
    // A second provider object must return the same config pointer, so what was found outlives the
    // provider that found it.
    EXPECT_EQ(ResourcesCreditsConfigProvider().GetCreditsConfig(), config);
  }
  // Content of another run does not see the asset of the first.
  ContentFolder none;
  EconomyTestBed bed(none.Root());
  EXPECT_THROW(ResourcesCreditsConfigProvider().GetCreditsConfig(), std::runtime_error);
}

TEST(CreditConfig, TheGameStartsWithABalanceOfEveryCreditItUses) {
  EconomyTestBed bed;
  auto config = ResourcesCreditsConfigProvider().GetCreditsConfig();
  std::map<std::string, double> balances;
  // Collecting into a map makes the comparison independent of the asset's order; a repeated name
  // would keep its last value.
  for (const auto& entry : config->credits) balances[entry.Name] = entry.Value;
  EXPECT_EQ(balances, (std::map<std::string, double>{{"SoftCurrency", 500},
                                                     {"HardCurrency", 50},
                                                     {"Energy", 30},
                                                     {"PlayerExperience", 0},
                                                     {"StandardGachaToken", 3},
                                                     {"SuperiorGachaToken", 0},
                                                     {"SupremeGachaToken", 0}}));
}
