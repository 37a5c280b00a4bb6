#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle_view/units/IUnitsViewService.hpp"
#include "presentation/views/assets/AssetTemplateProvider.hpp"

namespace Vantorel::View::Units {

// Finds each card's skeleton and emitter templates through the "BoardUnitViewMetadata" assets,
// indexed once at start-up.
class BoardUnitViewService final : public IUnitsViewService {
 public:
  static constexpr const char* BoardUnitViewMetadataLabel = "BoardUnitViewMetadata";

  // Fails when no asset carries the label or two share an Id.
  static Engine::Task<std::shared_ptr<BoardUnitViewService>> Create();

  Engine::Task<BoardUnitSkeleton*> InstantiateBoardUnitSkeletonAsync(std::string unitCardId,
                                                                     Engine::Transform* parent) override;
  Engine::Task<BoardUnitEventEmitter*> InstantiateBoardUnitEventEmitterAsync(std::string unitCardId,
                                                                             Engine::Transform* parent) override;

 private:
  std::optional<Common::AssetTemplateProvider> skeletonTemplateProvider_;
  std::optional<Common::AssetTemplateProvider> eventEmitterTemplateProvider_;
};

}  // namespace Vantorel::View::Units
