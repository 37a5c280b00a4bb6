#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/async/CancellationToken.hpp"
#include "platform/log/Log.hpp"

TEST(Log, KeepsLevelsAndDescribesExceptionsByTypeName) {
  Engine::ScopedLogCapture capture;
  Engine::Log::Info("hello");
  Engine::Log::Warning("careful");
  Engine::Log::Error("broken");
  Engine::Log::Exception(std::invalid_argument("bad value"));
  Engine::Log::Exception(std::make_exception_ptr(Engine::OperationCanceledException()));
  auto entries = capture->Entries();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].type, Engine::LogType::Log);
  EXPECT_EQ(entries[1].type, Engine::LogType::Warning);
  EXPECT_EQ(entries[2].type, Engine::LogType::Error);
  EXPECT_EQ(entries[3].type, Engine::LogType::Exception);
  EXPECT_EQ(entries[3].message, "invalid_argument: bad value");
  EXPECT_EQ(entries[4].message, "OperationCanceledException: The operation was canceled.");
}
