#include "platform/sdk/remote_config/RemoteConfigTypes.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Engine::Sdk {

bool ConfigValue::BooleanValue() const {
  std::string lower = StringValue;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true" || lower == "1";
}

double ConfigValue::DoubleValue() const { return std::strtod(StringValue.c_str(), nullptr); }

}  // namespace Engine::Sdk
