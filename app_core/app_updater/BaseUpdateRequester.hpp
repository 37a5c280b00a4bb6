#pragma once

#include <exception>
#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::AppUpdater {

// Holds the logger; everything a requester reports goes under "AppUpdater".
class BaseUpdateRequester {
 public:
  static constexpr const char* LoggerTag = "AppUpdater";

  explicit BaseUpdateRequester(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}
  virtual ~BaseUpdateRequester() = default;

 protected:
  // Error, warning or plain log; an exception entry goes through Log(exception).
  void Log(Engine::LogType logType, const std::string& message);
  void Log(const std::exception_ptr& exception);

  std::shared_ptr<ILogger> logger;
};

}  // namespace BrannicGames::AppUpdater
