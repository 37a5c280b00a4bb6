#pragma once

#include <optional>
#include <string>

namespace Vantorel {

// The chapter whose completion the saga map has yet to celebrate, kept in persistent data under
// "SagaMapPendingFeedback" (absent when there is none) so it survives a restart before the hub.
class SagaMapFeedbackHelper {
 public:
  static std::optional<std::string> GetPendingFeedback();
  static void SetPendingFeedback(const std::string& chapterId);
  static void ClearPendingFeedback();
};

}  // namespace Vantorel
