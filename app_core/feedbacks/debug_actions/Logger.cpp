/*
 * Forwards the text unchanged to the engine log at info level.
 */
#include "app_core/feedbacks/debug_actions/Logger.hpp"

#include "platform/log/Log.hpp"

namespace FeedbackSystem::DebugActions {

void Logger::Log(const std::string& text) { Engine::Log::Info(text); }

}  // namespace FeedbackSystem::DebugActions
