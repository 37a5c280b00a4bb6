#include "platform/os/FreedMemory.hpp"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

bool ReturnFreedMemoryToSystem() {
#if defined(__GLIBC__)
  return ::malloc_trim(0) != 0;
#else
  // Other allocators give pages back by themselves or offer no such call.
  return false;
#endif
}

}  // namespace Engine
