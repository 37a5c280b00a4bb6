/*
 * Keeps one process-wide AppInfo behind a mutex, handing out copies and replacing it whole.
 */
#include "platform/loop/AppInfo.hpp"

#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

struct CurrentInfo {
  std::mutex mutex;
  AppInfo info;
};

CurrentInfo& State() {
  static CurrentInfo state;
  return state;
}

bool IsPlainFolderName(const std::string& name) {
  // The length 3 is needed to include the null character, where a plain C string would end.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

AppInfo AppInfo::Current() {
  std::lock_guard lock(State().mutex);
  return State().info;
}

void AppInfo::Set(AppInfo info) {
  // Checked before anything is stored, so a refused name such as "a/b" leaves the current info
  // unchanged.
  if (!IsPlainFolderName(info.dataFolderName)) {
    throw std::invalid_argument("The data folder name '" + info.dataFolderName + "' is not a plain folder name");
  }
  std::lock_guard lock(State().mutex);
  State().info = std::move(info);
}

void AppInfo::Reset() { Set(AppInfo{}); }

}  // namespace Engine
