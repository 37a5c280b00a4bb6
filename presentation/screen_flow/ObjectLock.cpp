/*
 * Removes the first occurrence of a key from the lock; an unknown key changes nothing.
 */
#include "presentation/screen_flow/ObjectLock.hpp"

#include <algorithm>

namespace BrannicGames::ScreenFlow::ObjectLock {

void ObjectLock::UnlockWith(const void* key) {
  auto found = std::find(Locks.begin(), Locks.end(), key);
  if (found != Locks.end()) Locks.erase(found);
}

}  // namespace BrannicGames::ScreenFlow::ObjectLock
