#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ILevel.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/stages/support/InMemoryCardCredits.hpp"
#include "tests/support/battle/RecordingStageService.hpp"
#include "tests/support/cards/EmptyCardService.hpp"

namespace Vantorel::Testing::CardFaces {

// A card's level or rank counter in memory, with a cap the test sets.
class MemoryLevel final : public ILevel {
 public:
  MemoryLevel(int value, std::function<int()> cap) : value_(value), cap_(std::move(cap)) {}
  Engine::Event<int, int>& OnChangeEvent() override { return changed_; }
  int GetValue() const override { return value_; }
  IncreaseStatus TryIncrease() override {
    if (value_ >= GetCap()) return IncreaseStatus::AlreadyCompleted;
    SetValue(value_ + 1);
    return IncreaseStatus::Successful;
  }
  IncreaseStatus CanIncrease() const override {
    return value_ >= GetCap() ? IncreaseStatus::AlreadyCompleted : IncreaseStatus::Successful;
  }
  int GetCap() const override { return cap_(); }
  int ForceIncreaseByAmount(int amount) override {
    const int old = value_;
    value_ += amount;
    return old;
  }
  void SetValue(int amount) override {
    const int old = value_;
    value_ = amount;
    changed_.Invoke(old, value_);
  }

 private:
  int value_;
  std::function<int()> cap_;
  Engine::Event<int, int> changed_;
};

// The card tables of the card faces' tests: a level multiplies the progressed attributes by
// 1 + 0.1 × level, rank r caps the level at 2 + 2r (zero-based); ownership and "just gained"
// are the sets the test fills ("just gained" answers true once per card).
class CardTables final : public EmptyCardService {
 public:
  CardLevelConfig GetLevelConfig(DataStructures::MultiBaseInt level) const override {
    return CardLevelConfig{0, 1.0f + 0.1f * static_cast<float>(level.ZeroBasedValue())};
  }
  CardRankConfig GetRankConfig(Rarities, DataStructures::MultiBaseInt rank) const override {
    return CardRankConfig(2, LevelCapAtRank(rank), 0.0f, 0.0f);
  }
  static int LevelCapAtRank(int rank) { return 2 + 2 * rank; }
  bool IsCardOwned(const std::string& cardId) const override { return owned.count(cardId) > 0; }
  bool IsCardRecentlyOwned(const std::string& cardId) override { return recentlyOwned.erase(cardId) > 0; }

  std::set<std::string> owned;
  std::set<std::string> recentlyOwned;
};

struct CardTraits {
  std::string id = "002";
  std::string name = "Ironhide";
  std::string rarity = "Common";
  std::string faction = "Red";
  std::string role = "Tank";
  // Type and value pairs of tier 0 (100 HealthMax, 150 Armor, 200 Power, 300 PowerSpeed).
  std::vector<std::pair<int, float>> attributes = {{100, 120}, {150, 0}, {200, 10}, {300, 1}};
  int level = 0;
  int rank = 0;
};

// A fresh service locator holding the card tables, the engine on a manual clock, and cards
// made from specs. The services count as started, so views draw on their next frame.
struct CardFaceFixture {
  CardFaceFixture() {
    RegisterCardServices();
    ServiceLocator::GameServices::SetInitialized();
  }
  // What a card and its attribute tables ask the locator for.
  void RegisterCardServices() {
    ServiceLocator::GameServices::RegisterService<ICardService>(tables);
    ServiceLocator::GameServices::RegisterService<ICardCredits>(credits);
    ServiceLocator::GameServices::RegisterService<IStageService>(std::make_shared<RecordingStageService>());
  }

  static std::shared_ptr<UnitCardConfig> Config(const CardTraits& traits) {
    nlohmann::json attributes = nlohmann::json::array();
    for (const auto& [type, value] : traits.attributes) attributes.push_back({{"Type", type}, {"Value", value}});
    const nlohmann::json data = {{"id", traits.id},           {"cardName", traits.name}, {"rarity", traits.rarity},
                                 {"faction", traits.faction}, {"role", traits.role},
                                 {"unitTierArgs", {{{"attributes", attributes}}}}};
    auto config = std::make_shared<UnitCardConfig>();
    config->Deserialize(Engine::FieldReader(data, nullptr, "test card"));
    return config;
  }

  std::shared_ptr<UnitCard> Card(const CardTraits& traits = {}) {
    auto rank = std::make_shared<MemoryLevel>(traits.rank, [] { return 9; });
    std::weak_ptr<MemoryLevel> weakRank = rank;
    auto level = std::make_shared<MemoryLevel>(traits.level, [weakRank] {
      auto held = weakRank.lock();
      return CardTables::LevelCapAtRank(held ? held->GetValue() : 0);
    });
    return std::make_shared<UnitCard>(Config(traits), rank, level);
  }

  template <class T>
  T* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
    return Engine::GameObject::Create(name, parent)->AddComponent<T>();
  }

  ScopedGameServices services;
  std::shared_ptr<CardTables> tables = std::make_shared<CardTables>();
  std::shared_ptr<Vantorel::Testing::Stages::InMemoryCardCredits> credits = std::make_shared<Vantorel::Testing::Stages::InMemoryCardCredits>();
  EngineHost host;
};

}  // namespace Vantorel::Testing::CardFaces
