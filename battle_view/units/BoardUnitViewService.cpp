/*
 * Loads two tables from the card metadata, one of skeleton templates and one of event emitter
 * templates, and makes instances from them by card id. Create fills both providers before it hands
 * the service out. The instantiate methods dereference those providers directly, so they may be
 * called only on a service that came from Create.
 */
#include "battle_view/units/BoardUnitViewService.hpp"

#include "battle_view/units/BoardUnitEventEmitter.hpp"
#include "battle_view/units/BoardUnitSkeleton.hpp"
#include "battle_view/units/BoardUnitViewMetadata.hpp"
#include "presentation/views/assets/AssetViewUtils.hpp"

namespace Vantorel::View::Units {
namespace {

using Common::AssetTemplateProvider;
using Common::AssetViewUtils;
using Templates = Common::AssetReferenceDictionary<Engine::ObjectTemplate>;

// The member pointer chooses which reference is taken from each metadata asset, so one function
// builds both tables. The lambda captures it by value and so doesn't depend on this call's
// parameter staying alive.
Engine::Task<Templates> TemplatesOf(Engine::AssetReference<Engine::ObjectTemplate> BoardUnitViewMetadata::*field) {
  return AssetViewUtils::GetAssetReferencesDictionaryFromMetadatas<BoardUnitViewMetadata, Engine::ObjectTemplate>(
      BoardUnitViewService::BoardUnitViewMetadataLabel, [field](const BoardUnitViewMetadata& metadata) { return metadata.*field; });
}

}  // namespace

// The tables load one after the other. If either load throws, the exception reaches the awaiting
// caller and no half-filled service is returned.
Engine::Task<std::shared_ptr<BoardUnitViewService>> BoardUnitViewService::Create() {
  auto service = std::make_shared<BoardUnitViewService>();
  auto skeletons = TemplatesOf(&BoardUnitViewMetadata::SkeletonTemplateReference);
  Templates skeletonTemplates = co_await skeletons;
  service->skeletonTemplateProvider_.emplace(std::make_shared<const Templates>(std::move(skeletonTemplates)));
  auto emitters = TemplatesOf(&BoardUnitViewMetadata::EventEmitterTemplateReference);
  Templates emitterTemplates = co_await emitters;
  service->eventEmitterTemplateProvider_.emplace(std::make_shared<const Templates>(std::move(emitterTemplates)));
  co_return service;
}

Engine::Task<BoardUnitSkeleton*> BoardUnitViewService::InstantiateBoardUnitSkeletonAsync(std::string unitCardId,
                                                                                         Engine::Transform* parent) {
  return skeletonTemplateProvider_->InstantiateTemplate<BoardUnitSkeleton>(std::move(unitCardId), parent);
}

Engine::Task<BoardUnitEventEmitter*> BoardUnitViewService::InstantiateBoardUnitEventEmitterAsync(std::string unitCardId,
                                                                                                 Engine::Transform* parent) {
  return eventEmitterTemplateProvider_->InstantiateTemplate<BoardUnitEventEmitter>(std::move(unitCardId), parent);
}

}  // namespace Vantorel::View::Units
