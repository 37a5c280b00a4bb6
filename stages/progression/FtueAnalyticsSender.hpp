#pragma once

#include <set>

#include "platform/core/Component.hpp"

namespace Vantorel {

// Reports the steps of the gameplay tutorial, each index once per instance: a new load of the
// scene reports every step again. The tutorial's scene objects call SendAnalytic, wired in the
// scene.
//   {"$type": "FtueAnalyticsSender"}
class FtueAnalyticsSender : public Engine::Component {
 public:
  static constexpr const char* FtueName = "FTUE_Gameplay";

  // Sends "FTUEStep" through GameAnalytics unless this index was sent already.
  void SendAnalytic(int ftueIndex);

 private:
  std::set<int> alreadySentIndexes;
};

}  // namespace Vantorel
