#pragma once

#include <atomic>
#include <string>

namespace FeedbackSystem {

// A number of its own for each feedback object that has no designer-given id, as its text.
inline std::string NextFeedbackObjectId() {
  static std::atomic<long long> next{1};
  return std::to_string(next.fetch_add(1));
}

}  // namespace FeedbackSystem
