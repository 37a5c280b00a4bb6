/*
 * Owns one server-backed and one device-clock provider and hands them out by reference, so those
 * references are valid only while the holder lives.
 */
#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"
#include "persistence/time/IUnixTimestampProviderHolder.hpp"
#include "persistence/time/OfflineUnixTimestampProvider.hpp"
#include "persistence/time/OnlineUnixTimestampProvider.hpp"

namespace BrannicGames::EpochTime {

class UnixTimestampProviderHolder : public IUnixTimestampProviderHolder {
 public:
  explicit UnixTimestampProviderHolder(std::shared_ptr<ILogger> logger) : online(std::move(logger)) {}

  // The same object at every call, so its users share one cached timestamp.
  IUnixTimestampProvider& OnlineProvider() override { return online; }
  IUnixTimestampProvider& OfflineProvider() override { return offline; }

 private:
  OnlineUnixTimestampProvider online;
  OfflineUnixTimestampProvider offline;
};

}  // namespace BrannicGames::EpochTime
