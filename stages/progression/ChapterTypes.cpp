/*
 * Registers the saga-map configuration types and the tutorial's step reporter, whose SendAnalytic
 * is bound by name so that scene objects can be wired to it.
 */
#include "stages/progression/ChapterTypes.hpp"

#include "stages/progression/ChapterConfig.hpp"
#include "stages/progression/FtueAnalyticsSender.hpp"

namespace Vantorel {

void RegisterChapterTypes(Engine::TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, SagaMapSlotConfig);
  ENGINE_REGISTER_TYPE(registry, ChapterConfig);
  ENGINE_REGISTER_TYPE(registry, ChapterProgressionOrderConfig);
  registry.Register<FtueAnalyticsSender>("FtueAnalyticsSender").Operation("SendAnalytic", &FtueAnalyticsSender::SendAnalytic);
}

}  // namespace Vantorel
