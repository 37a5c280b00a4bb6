/*
 * Classifies include paths and source paths by plain text comparison, without touching the disk.
 */
#include "tests/layering/SystemHeaders.hpp"

#include <array>

namespace Vantorel::Testing::Layering {

bool IsSystemHeader(std::string_view included) {
  static constexpr std::array<std::string_view, 6> prefixes = {"SDL2/", "curl/", "sys/", "arpa/", "netinet/", "net/"};
  for (std::string_view prefix : prefixes) {
    if (included.starts_with(prefix)) return true;
  }
  // The underscore and the .h ending are both required: SDL_image.h matches, SDLish.hpp does not.
  if (included == "SDL.h" || (included.starts_with("SDL_") && included.ends_with(".h"))) return true;
  static constexpr std::array<std::string_view, 18> posix = {
      "unistd.h", "fcntl.h",   "dirent.h",    "pthread.h", "poll.h",   "netdb.h",
      "dlfcn.h",  "pwd.h",     "grp.h",       "spawn.h",   "termios.h", "syslog.h",
      "sched.h",  "semaphore.h", "strings.h", "libgen.h",  "glob.h",   "fnmatch.h"};
  for (std::string_view header : posix) {
    if (included == header) return true;
  }
  return false;
}

// The closing slash matters: platform/drivers.cpp lies beside the folder, not in it, and is
// refused.
bool MayIncludeSystemHeaders(std::string_view file) { return file.starts_with("platform/drivers/"); }

}  // namespace Vantorel::Testing::Layering
