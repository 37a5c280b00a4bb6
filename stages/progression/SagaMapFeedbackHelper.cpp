/*
 * Reads, writes and deletes one string under a single key of the persistent data service, which is
 * looked up anew on each call.
 */
#include "stages/progression/SagaMapFeedbackHelper.hpp"

#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/IPersistentData.hpp"

namespace Vantorel {
namespace {

constexpr const char* Key = Constants::GameConstants::HubFeedbacks::SagaMapPendingFeedback;

BrannicGames::IPersistentData& Data() {
  auto data = ServiceLocator::GameServices::GetService<BrannicGames::IPersistentData>();
  // Throws rather than answering nullopt, which a caller would take for "nothing pending".
  if (!data) throw std::logic_error("the saga-map feedback was used before the persistent data was registered");
  return *data;
}

}  // namespace

std::optional<std::string> SagaMapFeedbackHelper::GetPendingFeedback() {
  std::string chapterId;
  // Reading does not delete the entry, so showing the feedback once takes a ClearPendingFeedback()
  // call as well.
  if (!Data().TryGetValue(Key, chapterId)) return std::nullopt;
  return chapterId;
}

void SagaMapFeedbackHelper::SetPendingFeedback(const std::string& chapterId) { Data().SetValue(Key, chapterId); }

void SagaMapFeedbackHelper::ClearPendingFeedback() { Data().DeleteValue(Key); }

}  // namespace Vantorel
