/*
 * Builds a card service over the test bed's save and a card progression text, and can rebuild it
 * as an app restart would. The constructors all end in the one taking a function, which stores the
 * text and registers the remote config before StartService creates the service.
 */
#include "tests/stages/support/CardsWorld.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel::Testing::Stages {

using ServiceLocator::GameServices;

std::string CardsWorld::DefaultCardProgression() {
  nlohmann::json levels = nlohmann::json::array();
  for (int level = 0; level < 13; ++level) {
    levels.push_back({{"UpgradeSCCost", 100 * (level + 1)}, {"BaseUpgrade", 1.0 + 0.1 * level}});
  }
  nlohmann::json ranks = nlohmann::json::array();
  for (int rank = 0; rank < 10; ++rank) {
    // Rank 0 asks for 2 copies and rank 8 for 18; rank 9 is the last, so it asks for 0.
    ranks.push_back({{"RankCardsRequired", rank == 9 ? 0 : 2 + 2 * rank},
                     {"LevelCap", 3 + rank},
                     {"BaseStatBonus", 0.1 * rank},
                     {"LevelUpBonus", 0.0}});
  }
  return nlohmann::json{{"LevelConfigs", levels}, {"RankConfigs", ranks}}.dump();
}

CardsWorld::CardsWorld() : CardsWorld(DefaultCardProgression()) {}

// The explicit std::function selects the constructor below. Capturing the parameter by reference
// holds because that constructor calls the function before this one returns.
CardsWorld::CardsWorld(std::string cardProgression)
    : CardsWorld(std::function<std::string()>([&cardProgression] { return cardProgression; })) {}

CardsWorld::CardsWorld(const std::function<std::string()>& cardProgression) {
  remote->values["CardProgression"] = cardProgression();
  GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(remote);
  StartService();
}

std::shared_ptr<Vantorel::CardService> CardsWorld::StartService() {
  GameServices::DeregisterService<Vantorel::ICardService>();
  // Drops this world's reference too, so the old service is gone before its successor is created,
  // unless a test still holds it.
  service.reset();
  service = bed.Await(Vantorel::CardService::Create());
  // Registered before its set-up: making the cards and the deck already asks for it.
  GameServices::RegisterService<Vantorel::ICardService>(service);
  bed.Await(service->Setup());
  return service;
}

void CardsWorld::Restart() {
  // The service goes before the bed closes the save it was working on.
  GameServices::DeregisterService<Vantorel::ICardService>();
  service.reset();
  bed.Restart();
  StartService();
}

std::shared_ptr<Vantorel::UnitCard> CardsWorld::Card(const std::string& id) const {
  std::shared_ptr<Vantorel::UnitCardConfig> config;
  std::shared_ptr<Vantorel::UnitCard> card;
  // Goes from id to config to card; a miss at either step throws, so callers never get a null card
  // from a failed lookup.
  if (!service->TryGetCachedUnitCardConfig(id, config) || !service->TryGetUnitCard(*config, card))
    throw std::out_of_range("no card " + id);
  return card;
}

}  // namespace Vantorel::Testing::Stages
