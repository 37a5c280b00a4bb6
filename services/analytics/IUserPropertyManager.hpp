/*
 * Abstract, stateless interface for user properties alone, with the same two signatures that
 * IAnalytics and IAnalyticsSystem declare for them.
 */
#pragma once

#include <cstdint>
#include <string>

namespace BrannicGames::Analytics {

class IUserPropertyManager {
 public:
  virtual ~IUserPropertyManager() = default;
  virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
  virtual void IncrementUserProperty(const std::string& propertyName, int32_t increment) = 0;
};

}  // namespace BrannicGames::Analytics
