/*
 * Builds a small gacha game on disk and runs the real service on it. The constructor turns the
 * specs into JSON assets, then creates the test bed on that folder and starts the services. Stop
 * and Start form a pair that Restart uses to rebuild the services around the same content and
 * remote values. The services are also registered globally, so a world has to clear them before it
 * goes away.
 */
#include "tests/economy/gacha/support/GachaWorld.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/gacha/pity/PityCounterDao.hpp"
#include "economy/gacha/pity/PityCountersConstants.hpp"

namespace Vantorel::Testing::Gacha {

using BrannicGames::Gacha::GachaBoxConfig;
using BrannicGames::Gacha::GachaService;
using BrannicGames::Gacha::IGachaService;
using BrannicGames::Gacha::PitySystem::PityCountersConfig;
using ServiceLocator::GameServices;

namespace {

// Takes the file path without its extension: "Gacha/Groups/Epic" becomes Gacha/Groups/Epic.json.
// Folders are created first because an output stream does not create them, and the temporary
// stream closes the file before the function returns.
void Write(const std::filesystem::path& root, const std::string& file, const nlohmann::json& json) {
  const std::filesystem::path path = root / (file + ".json");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << json.dump(2);
}

nlohmann::json Ref(const std::string& address) { return {{"$ref", address}}; }

}  // namespace

GachaWorld::GachaWorld(const std::vector<GroupSpec>& groups, const std::vector<PitySpec>& pity,
                       const std::string& remotePityCounters) {
  const std::filesystem::path& root = content_.Path();
  // A set, so a card listed by several groups is written once and its entry asset is shared
  // between them.
  std::set<std::string> cards;
  nlohmann::json groupRefs = nlohmann::json::array();
  for (const GroupSpec& group : groups) {
    // Made an array explicitly: a group without cards must get [] and not null.
    nlohmann::json entries = nlohmann::json::array();
    for (const std::string& card : group.cards) {
      cards.insert(card);
      entries.push_back(Ref("Gacha/Entries/UnitCard_" + card));
    }
    const std::string address = "Gacha/Groups/" + group.name;
    Write(root, address,
          {{"$type", "GachaResultGroup"}, {"address", address}, {"weight", group.weight}, {"priority", group.priority},
           {"selectionPityCounterIds", group.selection}, {"resetPityCounterIds", group.reset}, {"resultEntries", entries}});
    groupRefs.push_back(Ref(address));
  }
  for (const std::string& card : cards) {
    Write(root, "Cards/" + card,
          {{"$type", "UnitCardConfig"}, {"address", "cards/" + card}, {"id", card}, {"cardName", "Card " + card}});
    const std::string entry = "Gacha/Entries/UnitCard_" + card;
    // The entry names its card by a plain address string, unlike groups and boxes, which point to
    // their parts with "$ref".
    Write(root, entry, {{"$type", "UnitCardGachaResultEntry"}, {"address", entry}, {"relatedCardConfig", "cards/" + card}});
  }
  Write(root, "Gacha/TestBox",
        {{"$type", "GachaBoxConfig"}, {"address", "Gacha/TestBox"}, {"boxName", "Test"}, {"resultGroups", groupRefs}});
  nlohmann::json datas = nlohmann::json::array();
  for (const PitySpec& counter : pity) datas.push_back({{"PityCounterId", counter.id}, {"ForceDropThreshold", counter.threshold}});
  Write(root, "Gacha/PityCountersConfig",
        {{"$type", "PityCountersConfig"},
         {"address", BrannicGames::Gacha::PitySystem::Constants::PityCountersConfigAddress},
         {"pityCounterDatas", datas}});

  // Must be set before Start, which hands the remote source to the service while creating it.
  remoteValues_.values["PityCounters"] = remotePityCounters;
  bed_ = std::make_unique<Vantorel::Testing::Economy::EconomyTestBed>(root);
  Start();
}

void GachaWorld::Start() {
  GameServices::RegisterService<BrannicGames::ILogger>(bed_->Logger());
  // Aliasing an empty pointer gives a shared_ptr that owns nothing, so the member is never deleted
  // through it. The service must therefore not outlive this world.
  auto remote = std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>(std::shared_ptr<void>(), &remoteValues_);
  auto config = bed_->Await(bed_->Host().Content().LoadAssetAsync<PityCountersConfig>(
      BrannicGames::Gacha::PitySystem::Constants::PityCountersConfigAddress));
  service_ = bed_->Await(GachaService::Create(config, bed_->Provider(), remote, bed_->Logger()));
  GameServices::RegisterService<IGachaService>(service_);

  credits_ = bed_->Await(BrannicGames::Credits::Create(std::make_shared<Vantorel::Testing::Economy::FixedCreditsConfig>(
                                                           std::vector<BrannicGames::Persistence::CreditConfigEntry>{}),
                                                       bed_->Provider(), bed_->Analytics()));
  // Built on the credits just created, so it has to come after them and is released before them in
  // Stop.
  cards_ = std::make_shared<RecordingCardService>(credits_);
  GameServices::RegisterService<Vantorel::ICardService>(cards_);
}

std::shared_ptr<GachaBoxConfig> GachaWorld::Box() {
  return bed_->Await(bed_->Host().Content().LoadAssetAsync<GachaBoxConfig>("Gacha/TestBox"));
}

// Services go before the bed whose provider, logger and analytics they were given. Both steps run
// before the members' own destructors.
GachaWorld::~GachaWorld() {
  Stop();
  bed_.reset();
}

void GachaWorld::Stop() {
  // The registry holds references of its own; without this, resetting the members would not
  // release the services.
  GameServices::Clear();
  cards_.reset();
  credits_.reset();
  service_.reset();
}

void GachaWorld::Restart() {
  Stop();
  bed_->Restart();
  Start();
}

std::vector<std::string> GachaWorld::StoredCounters() {
  // Lets outstanding work finish before the rows are read.
  bed_->Drain();
  std::vector<std::string> rows;
  for (const auto& row : bed_->Rows<BrannicGames::Gacha::PitySystem::PityCounterDao>())
    rows.push_back(row.PityCounterId + "=" + std::to_string(row.Counter));
  // Sorted by text, so tests can compare exact lists whatever order the store returns.
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace Vantorel::Testing::Gacha
