#pragma once

#include <cstdint>

#include "platform/net/IDeviceClock.hpp"

namespace Engine {

// A device clock tests set, advance and move back, in a fixed time zone.
class ManualDeviceClock : public IDeviceClock {
 public:
  explicit ManualDeviceClock(int64_t unixSeconds = 0) { SetUnixSeconds(unixSeconds); }

  std::chrono::system_clock::time_point UtcNow() const override { return now_; }
  std::chrono::seconds LocalOffsetAtLocal(std::chrono::sys_seconds) const override { return offset_; }

  void Set(std::chrono::system_clock::time_point now) { now_ = now; }
  void SetUnixSeconds(int64_t seconds) {
    now_ = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
  }
  // Negative values move the clock back.
  void Advance(std::chrono::system_clock::duration by) { now_ += by; }
  void AdvanceSeconds(int64_t seconds) { now_ += std::chrono::seconds(seconds); }
  void SetLocalOffset(std::chrono::seconds aheadOfUtc) { offset_ = aheadOfUtc; }

 private:
  std::chrono::system_clock::time_point now_;
  std::chrono::seconds offset_{0};
};

}  // namespace Engine
