#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/drivers/posix/SystemProcessLauncher.hpp"
#include "tests/support/TempFolder.hpp"

using Engine::ProcessId;
using Engine::SystemProcessLauncher;

namespace {

// A real child runs in real time, so this is the one place that waits for it: polling, short
// and bounded.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

struct ProcessStat {
  char state = 0;
  long parent = 0;
};

// A process's state and parent from /proc, or none when there is no such process.
std::optional<ProcessStat> ReadStat(const std::filesystem::path& folder) {
  std::ifstream in(folder / "stat");
  if (!in) return std::nullopt;
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // "pid (command) state ppid ...": the command may hold spaces and parentheses.
  auto close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(stat.substr(close + 1));
  ProcessStat result;
  rest >> result.state >> result.parent;
  return result;
}

// Still running: there and not a zombie.
bool IsRunning(ProcessId pid) {
  auto stat = ReadStat("/proc/" + std::to_string(pid));
  return stat && stat->state != 'Z';
}

// Children of this process that have ended but were never reaped.
std::vector<ProcessId> OurZombies() {
  std::vector<ProcessId> zombies;
  const pid_t self = ::getpid();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    auto stat = ReadStat(entry.path());
    if (stat && stat->state == 'Z' && stat->parent == self) zombies.push_back(std::stoi(name));
  }
  return zombies;
}

}  // namespace

TEST(SystemProcessLauncher, AChildThatOutlivesItsLaunchIsReapedWhenItEndsWithoutBlockingTheCaller) {
  Vantorel::Testing::TempFolder folder;
  const std::string release = folder / "release";
  SystemProcessLauncher launcher;
  // The child runs until the test lets it go (or gives up after five seconds), so a loaded
  // machine cannot end it before the test has looked at it.
  auto pid = launcher.Launch(
      "/bin/sh", {"-c", "i=0; while [ ! -e \"$1\" ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done", "sh",
                  release});
  ASSERT_TRUE(pid.has_value());
  EXPECT_EQ(launcher.RunningCount(), 1u) << "Launch returned while the child still runs";
  EXPECT_TRUE(IsRunning(*pid));

  std::ofstream{release} << "go";
  ASSERT_TRUE(PollUntil([&] { return launcher.RunningCount() == 0 && !IsRunning(*pid); }))
      << "the child was never seen to end";
  EXPECT_EQ(OurZombies(), std::vector<ProcessId>{});
}

TEST(SystemProcessLauncher, ArgumentsArriveOneEachAsTheyStandWithNoShellInBetween) {
  Vantorel::Testing::TempFolder folder;
  const std::string out = folder / "argument.txt";
  const std::string canary = folder / "canary";
  const std::string tricky = "https://example.test/a b?x=1&y=2; touch " + canary + " $(touch " + canary +
                             ") `touch " + canary + "` 'q' \"d\" | > <";
  SystemProcessLauncher launcher;
  // The script only copies its first argument into the file; a shell reading the argument
  // itself would have run the touches.
  auto pid = launcher.Launch("/bin/sh", {"-c", "printf '%s|%s' \"$#\" \"$1\" > \"$2\"", "sh", tricky, out});
  ASSERT_TRUE(pid.has_value());
  ASSERT_TRUE(PollUntil([&] { return launcher.RunningCount() == 0; }));

  std::ifstream in(out);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "2|" + tricky);
  EXPECT_FALSE(std::filesystem::exists(canary));
}

TEST(SystemProcessLauncher, AProgramThatCannotStartGivesNoChild) {
  SystemProcessLauncher launcher;
  EXPECT_EQ(launcher.Launch("/nonexistent/vantorel-no-such-program", {"x"}), std::nullopt);
  EXPECT_EQ(launcher.Launch("vantorel-no-such-program-on-path", {}), std::nullopt);
  EXPECT_EQ(launcher.RunningCount(), 0u);
}
