#pragma once

#include <vector>

namespace BrannicGames::ScreenFlow::ObjectLock {

class IObjectLock {
 public:
  virtual ~IObjectLock() = default;
  virtual void LockWith(const void* key) = 0;
  virtual void UnlockWith(const void* key) = 0;
  virtual bool IsLocked() const = 0;
};

// Held while any key is in it. Keys are compared by identity: each holder locks with an object
// of its own and releases exactly that one, so holders never release each other.
class ObjectLock final : public IObjectLock {
 public:
  // The same key may be added more than once; each unlock removes one occurrence.
  void LockWith(const void* key) override { Locks.push_back(key); }
  void UnlockWith(const void* key) override;
  bool IsLocked() const override { return !Locks.empty(); }

  std::vector<const void*> Locks;
};

}  // namespace BrannicGames::ScreenFlow::ObjectLock
