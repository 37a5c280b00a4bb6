#pragma once

#include <memory>
#include <string>

#include "economy/rewards/IRewardsService.hpp"
#include "economy/shop/Shop.hpp"
#include "persistence/database/PersistentData.hpp"
#include "tests/stages/support/StagesTestBed.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

namespace Vantorel::Testing::Stages {

// The services a reward needs, as start-up makes them, over one save file: persistent data, real
// credits (starting at 0), the shop with the two reward strategies, and the rewards service,
// all registered in GameServices with a recording logger. Restart() drains the save, closes it
// and makes every service again over the same file.
class RewardsWorld {
 public:
  RewardsWorld();

  void Restart();
  double Balance(const std::string& credit) const { return shop->GetCreditValue(credit); }

  StagesTestBed bed;
  std::shared_ptr<Vantorel::Testing::RecordingLogger> logger = std::make_shared<Vantorel::Testing::RecordingLogger>();
  std::shared_ptr<BrannicGames::PersistentData> persistentData;
  std::shared_ptr<BrannicGames::Shop::Shop> shop;
  std::shared_ptr<Vantorel::IRewardsService> rewards;

 private:
  void Start();
};

}  // namespace Vantorel::Testing::Stages
