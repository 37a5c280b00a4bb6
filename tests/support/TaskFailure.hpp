#pragma once

#include <exception>
#include <string>

#include "platform/async/Task.hpp"

namespace Vantorel::Testing {

// What a task failed with, for comparing with an expected text: "still pending" while it runs,
// "no failure" when it succeeded.
template <class T>
std::string FailureOf(const Engine::Task<T>& task) {
  if (!task.IsCompleted()) return "still pending";
  try {
    task.GetResult();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no failure";
}

}  // namespace Vantorel::Testing
