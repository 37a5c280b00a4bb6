#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOREL_TESTS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VANTOREL_TESTS_ASAN 1
#endif

#if defined(VANTOREL_TESTS_ASAN)
// The sanitizer runtime's own count (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace Vantorel::Testing::Stages::Run {

// The bytes the process holds allocated right now: from the sanitizer's allocator when it runs
// under AddressSanitizer (which replaces malloc), else from the C library's heap statistics.
inline size_t HeapInUse() {
#if defined(VANTOREL_TESTS_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace Vantorel::Testing::Stages::Run
