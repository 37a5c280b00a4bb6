#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class FieldReader;
}

namespace BrannicGames::BuildSetuper::Runtime {

// An ad network of the build.
struct AdNetworkInfo {
  AdNetworkInfo() = default;
  AdNetworkInfo(std::string name, bool active) : Name(std::move(name)), Active(active) {}

  std::string Name;
  bool Active = true;

  void Deserialize(const Engine::FieldReader& fields);

  // The list a new build configuration starts with, all active.
  static std::vector<AdNetworkInfo> DefaultList() {
    std::vector<AdNetworkInfo> list;
    for (const char* name : {"AdColony", "ByteDance", "Chartboost", "Facebook", "Fyber", "Google", "GoogleAdManager",
                             "IronSource", "Mintegral", "Tapjoy", "Vungle"}) {
      list.emplace_back(name, true);
    }
    return list;
  }
};

}  // namespace BrannicGames::BuildSetuper::Runtime
