#pragma once

#include <cstdint>
#include <string>

#include "platform/content/Asset.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

// A designer-authored way to show a duration in whole seconds; a view holds one and asks it
// for text.
class TimeSpanFormatter : public Engine::Asset {
 public:
  virtual std::string GetDisplayTime(int64_t epochSpan) const = 0;
};

}  // namespace BrannicGames::EpochTime::TimeFormatting
