#pragma once

#include "battle/stats/IRoutineHost.hpp"
#include "platform/async/CancellationToken.hpp"

namespace Vantorel::Testing {

// Runs routines on the test's frame loop until stopped, as a scene component would.
class TestRoutineHost final : public Mirefield::RolePlay::Attributes::IRoutineHost {
 public:
  ~TestRoutineHost() override { StopAllRoutines(); }

  void StartRoutine(Mirefield::RolePlay::Attributes::Routine routine) override {
    ++started;
    routine.Run(stop_.Token()).Forget();
  }
  void StopAllRoutines() {
    stop_.Cancel();
    stop_ = Engine::CancellationTokenSource();
  }

  int started = 0;

 private:
  Engine::CancellationTokenSource stop_;
};

}  // namespace Vantorel::Testing
