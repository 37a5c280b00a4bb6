#pragma once

#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::HUB {

// What the badges share: the gacha condition and the wait for the services before a badge
// evaluates.
struct BadgeConditions {
  static constexpr const char* GachaKey = "Standard";
  static constexpr const char* GachaKeyToken = "StandardGachaToken";
  static constexpr const char* HcKey = "HardCurrency";

  // Some standard token (truncated) or enough hard currency for the standard box's alternative
  // price (both truncated). A remote configuration without the standard box shows no badge.
  static bool IsGachaAvailable();
  static bool IsGachaCredit(const std::string& creditName) { return creditName == GachaKeyToken || creditName == HcKey; }
  // Some owned card can be levelled or ranked up.
  static bool IsAnyCardProgressionAvailable();

  // Runs the badge's step once the services have started, unless the badge is gone by then.
  template <class TBadge>
  static Engine::Task<void> AfterServicesStart(Engine::Ref<TBadge> badge, void (TBadge::*step)()) {
    Engine::Task<bool> started = ServiceLocator::GameServices::InitializationTask();
    co_await started;
    if (TBadge* live = badge.Get()) (live->*step)();
  }
};

}  // namespace Vantorel::View::HUB
