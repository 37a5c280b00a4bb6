#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Constants {

struct SystemConstants {
  // Where a credit change came from; a value's name is the placement text of the change.
  enum class AnalyticsSourceType : int32_t {
    QATools = 0,
    Iap = 1,
    PreRegisterReward = 2,
    RewardedAds = 3,
    Gacha = 1001,
  };
};

ENGINE_ENUM_NAMES(SystemConstants::AnalyticsSourceType, {SystemConstants::AnalyticsSourceType::QATools, "QATools"},
                  {SystemConstants::AnalyticsSourceType::Iap, "Iap"},
                  {SystemConstants::AnalyticsSourceType::PreRegisterReward, "PreRegisterReward"},
                  {SystemConstants::AnalyticsSourceType::RewardedAds, "RewardedAds"},
                  {SystemConstants::AnalyticsSourceType::Gacha, "Gacha"});

}  // namespace Constants
