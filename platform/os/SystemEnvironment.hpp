#pragma once

#include "platform/os/IEnvironment.hpp"

namespace Engine {

// The real environment of the process.
class SystemEnvironment : public IEnvironment {
 public:
  std::optional<std::string> Get(const std::string& name) const override;

  static SystemEnvironment& Instance();
};

}  // namespace Engine
