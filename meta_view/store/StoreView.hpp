#pragma once

#include <memory>
#include <vector>

#include "economy/shop/IShop.hpp"
#include "meta_view/store/CreditStoreSectionView.hpp"
#include "meta_view/store/StoreSection.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"

namespace Vantorel::View::Store {

// "StoreScreen": the shop's credit exchanges in two sections, hard currency bought with soft
// currency and soft currency bought with hard currency, each sorted by id. Built once when the
// component is created, after start-up; nothing in the game's flow opens it.
//   {"$type": "StoreView", "gridContent": {"$id": 3}, "sectionPrefab": {"$ref": "Templates/CreditStoreSection"}}
class StoreView : public Engine::Behaviour {
 public:
  static constexpr const char* ScreenName = "StoreScreen";
  static constexpr const char* HardCurrencySectionName = "Hard Currency";
  static constexpr const char* SoftCurrencySectionName = "Soft Currency";

  std::vector<StoreSection> CreateSections() const;

  const std::vector<Engine::Ref<CreditStoreSectionView>>& Sections() const { return sections_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  static Engine::Task<void> SetupSteps(Engine::OwnerRef<StoreView> self);

  Engine::Ref<Engine::Transform> gridContent_;
  std::shared_ptr<Engine::ObjectTemplate> sectionPrefab_;
  std::shared_ptr<BrannicGames::Shop::IShop> shop_;
  std::vector<Engine::Ref<CreditStoreSectionView>> sections_;
};

}  // namespace Vantorel::View::Store
