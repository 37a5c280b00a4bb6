#pragma once

#include <stdexcept>
#include <string>

namespace QATools::ClickUp {

// A request to the task tracker that failed: no answer, an error status, an answer that is not
// JSON, or a request that could not be built. The message names the URL and the tracker's
// answer (cut short), never a header.
class CustomNetworkingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace QATools::ClickUp
