#pragma once

#include <chrono>

namespace Engine {

// A monotonic source of real time in seconds. The frame loop reads it for real-time waits.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;
};

class RealClock : public IClock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

// A clock tests set and advance by hand.
class ManualClock : public IClock {
 public:
  explicit ManualClock(double start = 0.0) : now_(start) {}
  double Now() const override { return now_; }
  void Set(double seconds) { now_ = seconds; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace Engine
