#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel::Testing {

// The game's logger with every tag on, over a capture of the engine log.
struct AnalyticsLogFixture {
  Engine::ScopedLogCapture log;
  std::shared_ptr<BrannicGames::Logger> logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig{});

  // The lines written at that level under the "Analytics" tag, without the tag.
  std::vector<std::string> AnalyticsLines(Engine::LogType type) {
    const std::string tag = "[Analytics]";
    std::vector<std::string> lines;
    for (const auto& message : log->Messages(type))
      if (message.rfind(tag, 0) == 0) lines.push_back(message.substr(tag.size()));
    return lines;
  }
};

}  // namespace Vantorel::Testing
