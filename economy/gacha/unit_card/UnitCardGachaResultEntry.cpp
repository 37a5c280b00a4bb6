/*
 * Resolves a gacha entry's address to a unit card and gives the player that card. ExecuteResult
 * gets the card through UnitCardConfig, which loads it on first use and keeps it. A content
 * failure is logged and leaves the card null, so nothing is given, whereas a missing card service
 * throws.
 */
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"

#include <stdexcept>

#include "app_core/constants/SystemConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"

namespace System::Gacha {

using ServiceLocator::GameServices;

namespace {

// Without a registered logger the message goes to the engine log, with the tag put in front by
// hand.
void LogGachaError(const std::string& message) {
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) {
    logger->LogError(BrannicGames::GameLogTags::GACHA, message);
  } else {
    Engine::Log::Error(std::string("[") + BrannicGames::GameLogTags::GACHA + "]" + message);
  }
}

}  // namespace

std::shared_ptr<Vantorel::UnitCardConfig> UnitCardGachaResultEntry::UnitCardConfig() {
  // An entry without a valid address returns null here and logs nothing. A failed load is not
  // remembered, so the next call tries, and logs, again.
  if (loadedCardConfig || !relatedCardConfig.RuntimeKeyIsValid()) return loadedCardConfig;
  Engine::ContentDatabase* content = database();
  try {
    // Thrown inside the try so that this case and a wrong asset type end in the same log message
    // as a failed load.
    if (!content) throw Engine::ContentException("the content that loaded the entry is gone");
    loadedCardConfig = std::dynamic_pointer_cast<Vantorel::UnitCardConfig>(content->LoadByAddress(relatedCardConfig.RuntimeKey()));
    if (!loadedCardConfig) throw Engine::ContentException("it is not a UnitCardConfig");
  } catch (const Engine::ContentException& error) {
    LogGachaError("The gacha entry '" + name() + "' names no unit card at '" + relatedCardConfig.RuntimeKey() +
                  "': " + error.what());
  }
  return loadedCardConfig;
}

void UnitCardGachaResultEntry::SetRelatedCardConfig(std::shared_ptr<Vantorel::UnitCardConfig> config) {
  // The address must be read before the next line moves config away.
  relatedCardConfig = Engine::AssetReference<Vantorel::UnitCardConfig>(config ? config->address() : std::string());
  loadedCardConfig = std::move(config);
}

void UnitCardGachaResultEntry::ExecuteResult(const std::shared_ptr<BrannicGames::Gacha::GachaResultGroup>&) {
  std::shared_ptr<Vantorel::UnitCardConfig> card = UnitCardConfig();
  if (!card) {
    LogGachaError("The gacha entry '" + name() + "' names no unit card: nothing was given");
    return;
  }
  auto cardService = GameServices::GetService<Vantorel::ICardService>();
  // Reached only with a card in hand: an entry without one has already logged and returned, even
  // if the service is missing.
  if (!cardService) throw std::logic_error("A unit-card gacha entry needs ICardService in GameServices");
  cardService->GiveCardCredits(card->ID(), CardAmountToGive,
                               Engine::EnumToString(Constants::SystemConstants::AnalyticsSourceType::Gacha));
}

Engine::Task<void> UnitCardGachaResultEntry::ExecuteResultAsync(
    const std::shared_ptr<BrannicGames::Gacha::GachaResultGroup>&) {
  // With no co_await or co_return this is an ordinary function, so the exception leaves the call
  // itself and there is no task to await.
  throw std::logic_error("The method or operation is not implemented.");
}

void UnitCardGachaResultEntry::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("relatedCardConfig", relatedCardConfig);
}

}  // namespace System::Gacha
