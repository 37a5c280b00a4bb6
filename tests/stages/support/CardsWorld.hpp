#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stages/cards/CardService.hpp"
#include "tests/stages/support/StagesTestBed.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::Stages {

// The card service over the game's shipped cards, a save file and a small "CardProgression":
// levels cost 100, 200, 300, ... soft currency with BaseUpgrade 1.0, 1.1, 1.2, ...; rank r
// needs 2 + 2r copies (rank 9: 0) and caps the level at 3 + r (one-based), with BaseStatBonus
// 0.1 r and LevelUpBonus 0.
class CardsWorld {
 public:
  static std::string DefaultCardProgression();

  CardsWorld();
  explicit CardsWorld(std::string cardProgression);
  // The text is asked for once the content is there (the shipped defaults are read from it).
  explicit CardsWorld(const std::function<std::string()>& cardProgression);

  // A new service over the save, registered and set up, as the next start of the app makes it.
  std::shared_ptr<Vantorel::CardService> StartService();
  // Drains the queue, closes and opens the save, and starts a new service.
  void Restart();
  std::shared_ptr<Vantorel::UnitCard> Card(const std::string& id) const;

  StagesTestBed bed;
  std::shared_ptr<Vantorel::Testing::Gacha::FakeRemoteConfig> remote = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
  std::shared_ptr<Vantorel::CardService> service;
};

}  // namespace Vantorel::Testing::Stages
