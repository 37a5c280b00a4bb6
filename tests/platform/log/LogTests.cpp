/*
 * Checks what the log records and when it bothers to build a line's text. A scoped capture acts as
 * a reader of the log, and its entries are compared by type and message. Switching stderr off
 * leaves the log without a reader until a capture is opened.
 */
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
  // An exception may be passed as an object or as an exception_ptr. Both are described by the
  // type's name without its namespace, followed by the message.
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

// A line's text handed over as a builder is built only when someone reads the log, and then
// reads exactly as the same text written directly.
TEST(Log, BuildsTheTextOfALineOnlyWhenItWillBeWritten) {
  int built = 0;
  // Counts its own calls, which shows whether the log asked for the text.
  auto text = [&built] {
    ++built;
    return std::string("hit for ") + std::to_string(12);
  };
  Engine::Log::SetStderrEnabled(false);
  EXPECT_FALSE(Engine::Log::WillWrite(Engine::LogType::Log));
  Engine::Log::Info(text);
  Engine::Log::Warning(text);
  Engine::Log::Error(text);
  Engine::Log::Write(Engine::LogType::Exception, text);
  EXPECT_EQ(built, 0) << "text was built for a line nobody reads";
  {
    Engine::ScopedLogCapture capture;
    EXPECT_TRUE(Engine::Log::WillWrite(Engine::LogType::Log));
    Engine::Log::Info(text);
    Engine::Log::Error(text);
    Engine::Log::Info("hit for 12");
    // Two lines came from the builder, and the third was passed as plain text and does not count.
    EXPECT_EQ(built, 2);
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, Engine::LogType::Log);
    EXPECT_EQ(entries[0].message, entries[2].message);
    EXPECT_EQ(entries[1].type, Engine::LogType::Error);
    EXPECT_EQ(entries[1].message, "hit for 12");
  }
  // The switch is global, so it is put back for the tests that follow. The capture has ended by
  // now, which leaves stderr as the reader.
  Engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(Engine::Log::WillWrite(Engine::LogType::Warning)) << "stderr alone is a reader";
}
