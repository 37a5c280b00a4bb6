#pragma once

#include <string_view>

namespace Vantorel::Testing::Layering {

// Whether an included header is one of the OS's or a library's that only the drivers may use:
// SDL's (SDL.h, SDL_*.h, SDL2/...), curl's (curl/...) and the POSIX ones that are not also C or
// C++ standard headers (unistd.h, fcntl.h, dirent.h, pthread.h, poll.h, netdb.h, dlfcn.h, pwd.h,
// grp.h, spawn.h, termios.h, syslog.h, sched.h, semaphore.h, strings.h, libgen.h, glob.h,
// fnmatch.h, and everything under sys/, arpa/, netinet/ and net/).
bool IsSystemHeader(std::string_view included);

// Whether a layered source (its path below the root) may include them: only the drivers'
// (platform/drivers/...) may, so the engine and the game reach the OS through them. The
// executable (apps/) and the folders outside the layers are not held to this.
bool MayIncludeSystemHeaders(std::string_view file);

}  // namespace Vantorel::Testing::Layering
