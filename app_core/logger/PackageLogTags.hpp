/*
 * Defines the package tags and the names the logger converts them to, both for the bracketed text
 * and for finding the switches.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace BrannicGames {

// Tags of the service packages; written into log lines by member name.
enum class PackageLogTags : int32_t {
  Ads = 0,
  Analytics = 1,
  Audio = 2,
  Database = 3,
  Facebook = 4,
  Localization = 5,
  IAP = 6,
  QVCredits = 7,
  Firebase = 8,
  Webview = 9,
  RemoteConfig = 10,
  // Storage, SavedState and PrivacyPolicy are not in a newly made LoggerConfig, so their lines are
  // not filtered by tag unless a configuration lists them.
  Storage = 11,
  DLC = 12,
  SavedState = 13,
  PrivacyPolicy = 14,
};

// Each member is paired with its text by hand, so a new tag needs an entry here as well as in the
// enum.
ENGINE_ENUM_NAMES(PackageLogTags, {PackageLogTags::Ads, "Ads"}, {PackageLogTags::Analytics, "Analytics"},
                  {PackageLogTags::Audio, "Audio"}, {PackageLogTags::Database, "Database"},
                  {PackageLogTags::Facebook, "Facebook"}, {PackageLogTags::Localization, "Localization"},
                  {PackageLogTags::IAP, "IAP"}, {PackageLogTags::QVCredits, "QVCredits"},
                  {PackageLogTags::Firebase, "Firebase"}, {PackageLogTags::Webview, "Webview"},
                  {PackageLogTags::RemoteConfig, "RemoteConfig"}, {PackageLogTags::Storage, "Storage"},
                  {PackageLogTags::DLC, "DLC"}, {PackageLogTags::SavedState, "SavedState"},
                  {PackageLogTags::PrivacyPolicy, "PrivacyPolicy"});

}  // namespace BrannicGames
