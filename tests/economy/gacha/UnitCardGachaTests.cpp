/*
 * Follows a drawn unit card from the box to the card service and on to credits and analytics, then
 * reads box prices from remote JSON. The grant tests use a box with one group and one card, so the
 * outcome of a draw is certain. They compare what the card service was asked to give with what
 * changed in the credits. The price test needs no world, only a fake remote source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"
#include "tests/economy/gacha/support/GachaWorld.hpp"

using Vantorel::Testing::Gacha::GachaWorld;
using Meta::Gacha::GachaRemoteConfigs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(UnitCardGacha, ADrawnCardNotOwnedBecomesOwnedAndASecondDrawAddsOneCopyWithThePlacementGacha) {
  GachaWorld world({{"Epic", 1, 0, {}, {}, {"005"}}}, {});
  auto box = world.Box();

  box->DrawResultEntry(false).ExecuteResult();
  EXPECT_THAT(world.Cards().owned, ElementsAre("005"));
  EXPECT_EQ(world.Credits().GetCreditValue("UnitCard_005"), 0);
  EXPECT_THAT(world.Bed().Analytics()->EventTexts(), IsEmpty()) << "the card's credit did not change";

  // The card is owned by now, so this draw raises its credit "UnitCard_005" from 0 to 1, and that
  // change produces the single analytics event.
  box->DrawResultEntry(false).ExecuteResult();
  EXPECT_EQ(world.Credits().GetCreditValue("UnitCard_005"), 1);
  ASSERT_EQ(world.Bed().Analytics()->EventTexts().size(), 1u);
  EXPECT_THAT(world.Bed().Analytics()->EventTexts()[0], HasSubstr("transaction_source=Gacha"));
  // Two grants stand against one event: the first draw also went through the card service, though
  // it changed no credit.
  ASSERT_EQ(world.Cards().grants.size(), 2u);
  for (const auto& grant : world.Cards().grants) {
    EXPECT_EQ(grant.cardId, "005");
    EXPECT_EQ(grant.amount, 1);
    EXPECT_EQ(grant.placement, "Gacha");
  }
}

TEST(UnitCardGacha, TheAsyncGrantIsNotSupportedAndAnEntryWithoutACardGrantsNothing) {
  GachaWorld world({{"A", 1, 0, {}, {}, {"002"}}}, {});
  auto box = world.Box();
  auto entry = std::dynamic_pointer_cast<System::Gacha::UnitCardGachaResultEntry>(box->ResultGroups()[0]->ResultEntries()[0]);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->UnitCardConfig()->ID(), "002");
  // The exception must leave the call itself; it is not delivered through a returned task.
  EXPECT_THROW(entry->ExecuteResultAsync(box->ResultGroups()[0]), std::logic_error);

  System::Gacha::UnitCardGachaResultEntry empty;
  Engine::ScopedLogCapture log;
  empty.ExecuteResult(nullptr);
  // The list covers the whole test, so this also shows that the throwing asynchronous call gave
  // nothing.
  EXPECT_THAT(world.Cards().grants, IsEmpty());
  EXPECT_THAT(log.Sink().Messages(Engine::LogType::Error),
              ElementsAre("[Gacha]The gacha entry '' names no unit card: nothing was given"));
}

TEST(UnitCardGacha, PricesAreReadPerExactBoxNameWithCreditMembersMatchedWithoutRegardToCase) {
  Vantorel::Testing::Gacha::FakeRemoteConfig remote;
  // "name" and "AMOUNT" differ in case from the members they fill. "Bare" has no members, so its
  // values must come from the defaults.
  remote.values["GachaRemoteConfig"] = R"({"GachaNameToConfigDict": {
      "Standard": {"MultipleOpenHcDiscountPercentage": 0.1,
                   "DefaultGachaPrice": {"name": "StandardGachaToken", "AMOUNT": 1},
                   "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}},
      "Bare": {}}})";
  std::optional<GachaRemoteConfigs> configs = remote.GetValue<GachaRemoteConfigs>(GachaRemoteConfigs::RemoteConfigKey);
  ASSERT_TRUE(configs.has_value());
  const auto& standard = configs->GachaNameToConfigDict.at("Standard");
  // The JSON number 0.1 has no exact binary form, so it is compared with float tolerance; the
  // default 0 further down can be compared exactly.
  EXPECT_FLOAT_EQ(standard.MultipleOpenHcDiscountPercentage, 0.1f);
  EXPECT_EQ(standard.DefaultGachaPrice.Name(), "StandardGachaToken");
  EXPECT_EQ(standard.DefaultGachaPrice.Amount(), 1);
  EXPECT_EQ(standard.AlternativeGachaPrice.Name(), "HardCurrency");
  EXPECT_EQ(standard.AlternativeGachaPrice.Amount(), 100);
  const auto& bare = configs->GachaNameToConfigDict.at("Bare");
  EXPECT_EQ(bare.MultipleOpenHcDiscountPercentage, 0.0f);
  EXPECT_EQ(bare.DefaultGachaPrice.Name(), "");
  EXPECT_EQ(configs->GachaNameToConfigDict.count("standard"), 0u) << "box names are matched exactly";
}
