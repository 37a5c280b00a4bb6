#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/pity/GachaService.hpp"
#include "economy/gacha/pity/PityCountersSave.hpp"
#include "platform/random/Random.hpp"

// The cost of one draw of a box shaped like the shipped "Standard" box (four groups of weights
// 70/22/7/1, two pity counters at 10 and 40) with all of its pity bookkeeping: the natural
// draw, raising both counters through the gacha service, the forced draw when one triggers, the
// resets and the entry draw. Each change of a count is queued for the database as in the game;
// the queue here drops the requests, so what is measured is the draw and the queueing, not
// SQLite (bench_database measures the writes).

namespace {

using BrannicGames::Gacha::GachaBoxConfig;
using BrannicGames::Gacha::GachaResultEntry;
using BrannicGames::Gacha::GachaResultGroup;
using BrannicGames::Gacha::GachaService;
using BrannicGames::Gacha::IGachaService;
namespace Database = BrannicGames::Database;

// A connection nothing runs on: the requests are made and dropped.
class NoConnection final : public Database::IDatabaseConnection {
 public:
  const std::string& DBPath() const override { return path; }
  std::mutex& WriteLock() override { return lock; }
  void OpenConnection() override {}
  void CloseConnection() override {}
  void BeginTransaction() override {}
  void Commit() override {}
  void Rollback() override {}
  bool HasOpenTransaction() const override { return false; }
  void EnsureTable(const Database::TableSchema&) override {}
  void InsertOrReplace(const Database::TableSchema&, const void*) override {}
  void DeleteByPrimaryKey(const Database::TableSchema&, const void*) override {}
  void DeleteAll(const Database::TableSchema&) override {}
  void Execute(const std::string&, const std::vector<Database::SqlValue>&) override {}
  void Query(const std::string&, const std::vector<Database::SqlValue>&, const Database::TableSchema&,
             const std::function<void(const Database::RowReader&)>&) override {}

 private:
  std::string path = "bench";
  std::mutex lock;
};

class DroppingDatabase final : public Database::IDatabase {
 public:
  void EnqueueRequest(std::shared_ptr<Database::Requests::IDatabaseRequest> request) override {
    benchmark::DoNotOptimize(request);
  }

 protected:
  Database::IDatabaseConnection& RequestConnection() override { return connection; }

 private:
  NoConnection connection;
};

class BenchEntry final : public GachaResultEntry {
 public:
  void ExecuteResult(const std::shared_ptr<GachaResultGroup>&) override {}
  Engine::Task<void> ExecuteResultAsync(const std::shared_ptr<GachaResultGroup>&) override {
    return Engine::Tasks::CompletedTask();
  }
};

std::shared_ptr<GachaResultGroup> Group(int weight, int priority, std::vector<std::string> selection,
                                        std::vector<std::string> reset, int entries) {
  auto group = std::make_shared<GachaResultGroup>();
  group->SetWeight(weight);
  group->SetPriority(priority);
  group->SetSelectionPityCounterIds(std::move(selection));
  group->SetResetPityCounterIds(std::move(reset));
  GachaResultGroup::EntryList list;
  for (int i = 0; i < entries; ++i) list.push_back(std::make_shared<BenchEntry>());
  group->SetResultEntries(std::move(list));
  return group;
}

struct StandardLikeBox {
  StandardLikeBox() {
    auto config = std::make_shared<BrannicGames::Gacha::PitySystem::PityCountersConfig>();
    config->pityCounterDatas = {{"standard_epic", 10}, {"standard_legendary", 40}};
    auto save = std::make_shared<BrannicGames::Gacha::PitySystem::PityCountersSave>(std::make_shared<DroppingDatabase>(),
                                                                                  nullptr);
    service = std::make_shared<GachaService>(config, save, BrannicGames::Gacha::PitySystem::PityCountersRemoteConfig{},
                                             nullptr);
    ServiceLocator::GameServices::RegisterService<IGachaService>(service);
    box.SetResultGroups({Group(70, 0, {}, {}, 4), Group(22, 1, {}, {}, 3),
                         Group(7, 2, {"standard_epic"}, {"standard_epic"}, 2),
                         Group(1, 3, {"standard_legendary"}, {"standard_legendary", "standard_epic"}, 2)});
  }
  ~StandardLikeBox() { ServiceLocator::GameServices::DeregisterService<IGachaService>(); }

  std::shared_ptr<GachaService> service;
  GachaBoxConfig box;
};

void BM_StandardBoxDrawWithPity(benchmark::State& state) {
  StandardLikeBox standard;
  Engine::Random::InitState(19);
  for (auto _ : state) {
    auto result = standard.box.DrawResultEntry(false);
    benchmark::DoNotOptimize(result.SelectedEntry);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StandardBoxDrawWithPity);

}  // namespace

BENCHMARK_MAIN();
