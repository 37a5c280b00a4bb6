#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/credits/Credits.hpp"
#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/pity/GachaService.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"
#include "tests/economy/gacha/support/RecordingCardService.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Gacha {

// One result group of the test box, with an entry per card id.
struct GroupSpec {
  GroupSpec(std::string name, int weight, int priority, std::vector<std::string> selection = {},
            std::vector<std::string> reset = {}, std::vector<std::string> cards = {"001"})
      : name(std::move(name)),
        weight(weight),
        priority(priority),
        selection(std::move(selection)),
        reset(std::move(reset)),
        cards(std::move(cards)) {}

  std::string name;
  int weight;
  int priority;
  std::vector<std::string> selection;
  std::vector<std::string> reset;
  std::vector<std::string> cards;
};

struct PitySpec {
  std::string id;
  int threshold = 0;
};

// A gacha box written as content files (the box "TestBox", box name "Test"; its groups, their
// unit-card entries and the cards; the PityCountersConfig at its address), a save file, and the
// services a draw uses in GameServices: the logger, the gacha service made by its factory over
// the content's pity configuration and a remote configuration, and a card service over real
// credits. Restart() starts a new "process" over the same save and content.
class GachaWorld {
 public:
  GachaWorld(const std::vector<GroupSpec>& groups, const std::vector<PitySpec>& pity,
             const std::string& remotePityCounters = R"({"PityCountersRemoteData": []})");
  ~GachaWorld();
  GachaWorld(const GachaWorld&) = delete;
  GachaWorld& operator=(const GachaWorld&) = delete;

  Vantorel::Testing::Economy::EconomyTestBed& Bed() { return *bed_; }
  std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig> Box();
  BrannicGames::Gacha::GachaService& Service() { return *service_; }
  RecordingCardService& Cards() { return *cards_; }
  BrannicGames::Credits& Credits() { return *credits_; }
  void Restart();

  // The stored rows of PityCounterDao as "id=count", in id order.
  std::vector<std::string> StoredCounters();

 private:
  void Start();
  // Drops what the services hold before the engine host goes.
  void Stop();

  Vantorel::Testing::TempFolder content_;
  FakeRemoteConfig remoteValues_;
  Vantorel::Testing::ScopedGameServices services_;
  std::unique_ptr<Vantorel::Testing::Economy::EconomyTestBed> bed_;
  std::shared_ptr<BrannicGames::Gacha::GachaService> service_;
  std::shared_ptr<BrannicGames::Credits> credits_;
  std::shared_ptr<RecordingCardService> cards_;
};

}  // namespace Vantorel::Testing::Gacha
