#pragma once

#include <set>
#include <string>
#include <vector>

#include "presentation/screen_flow/IHubSubScreensController.hpp"

namespace Vantorel::Testing {

// The hub with the panels it is told to have; opening one is only recorded.
class FakeHub final : public IHubSubScreensController {
 public:
  std::set<std::string> panels;
  std::vector<std::string> opened;

  bool IsSubScreenMapped(const std::string& name) const override { return panels.count(name) > 0; }
  bool IsSubScreenAvailable(const std::string& name) const override { return panels.count(name) > 0; }
  Engine::Task<void> OpenScreen(const std::string& name) override {
    opened.push_back(name);
    return Engine::Tasks::CompletedTask();
  }
};

}  // namespace Vantorel::Testing
