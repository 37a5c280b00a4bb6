/*
 * Takes the place of a store requester where there is no update service, so callers can await the
 * check in the same way.
 */
#pragma once

#include <memory>

#include "app_core/app_updater/BaseUpdateRequester.hpp"
#include "app_core/app_updater/IAppUpdateRequester.hpp"

namespace BrannicGames::AppUpdater {

// For platforms without a store update service: says so and completes.
class UnsupportedPlatformUpdateRequester : public BaseUpdateRequester, public IAppUpdateRequester {
 public:
  explicit UnsupportedPlatformUpdateRequester(std::shared_ptr<ILogger> logger)
      : BaseUpdateRequester(std::move(logger)) {}

  // Not a coroutine: the line is logged during the call itself, and the returned task is already
  // complete.
  Engine::Task<void> CheckForAppUpdateAndUpdateIfCould() override {
    Log(Engine::LogType::Log, "Current platform does not support app update request.");
    return Engine::Tasks::CompletedTask();
  }
};

}  // namespace BrannicGames::AppUpdater
