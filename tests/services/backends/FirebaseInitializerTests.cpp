/*
 * Checks that the Firebase dependency check runs once per app run and that its answer is shared.
 * The first caller starts it, callers during the run wait for it, and later ones get the stored
 * answer at once. The tests hold or fail the check through FirebaseAppSdk and count how often it
 * was called.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/sdk/firebase/FirebaseAppSdk.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "tests/services/backends/BackendsFixture.hpp"

namespace {

using BrannicGames::Firebase::FirebaseInitializer;
using Engine::Sdk::DependencyStatus;
using Engine::Sdk::FirebaseAppSdk;

using FirebaseInitializerTest = Vantorel::Testing::BackendsFixture;

TEST_F(FirebaseInitializerTest, TheCheckRunsOnceAndASecondCallerWaitsForItsAnswer) {
  // Held so that the second call arrives while the check is still running; both tasks stay open
  // until it is released.
  FirebaseAppSdk::SetHoldDependencyCheck(true);
  auto first = FirebaseInitializer::CheckFirebaseDependencies();
  auto second = FirebaseInitializer::CheckFirebaseDependencies();
  EXPECT_TRUE(Logged("[Firebase] Checking dependencies ..."));
  EXPECT_TRUE(Logged("[Firebase] Dependencies check already running, waiting for result..."));
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());

  FirebaseAppSdk::CompleteDependencyChecks();
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_TRUE(first.GetResult());
  EXPECT_TRUE(second.GetResult());
  EXPECT_TRUE(Logged("[Firebase] dependencies ok."));

  // Emptying the log first means the check below sees just what the later call writes.
  log->Clear();
  auto later = FirebaseInitializer::CheckFirebaseDependencies();
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_TRUE(later.GetResult());
  EXPECT_TRUE(log->Messages().empty()) << "a later caller gets the stored answer without a line";
  EXPECT_EQ(FirebaseAppSdk::DependencyCheckCalls(), 1);
}

// What start-up acts on: a failed check answers false, and every later caller gets false at once.
TEST_F(FirebaseInitializerTest, AFailedCheckAnswersFalseAndIsNeverRepeated) {
  FirebaseAppSdk::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  auto check = FirebaseInitializer::CheckFirebaseDependencies();
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_FALSE(check.GetResult());
  EXPECT_EQ(log->Messages(Engine::LogType::Error),
            std::vector<std::string>{"[Firebase] Could not resolve all Firebase dependencies: UnavailableMissing"});

  // A repeated check would now succeed, so the false answer below can only be the stored one.
  FirebaseAppSdk::SetDependencyStatus(DependencyStatus::Available);
  auto again = FirebaseInitializer::CheckFirebaseDependencies();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_FALSE(again.GetResult());
  EXPECT_EQ(FirebaseAppSdk::DependencyCheckCalls(), 1);
}

TEST_F(FirebaseInitializerTest, ACheckThatThrowsFailsItsStarterAndAnswersFalseToEveryoneElse) {
  FirebaseAppSdk::SetHoldDependencyCheck(true);
  // The failure is set together with the hold, so it strikes when the check is released, with one
  // caller as starter and another waiting.
  FirebaseAppSdk::SetDependencyCheckFailure(std::make_exception_ptr(std::runtime_error("play services crashed")));
  auto starter = FirebaseInitializer::CheckFirebaseDependencies();
  auto waiting = FirebaseInitializer::CheckFirebaseDependencies();
  FirebaseAppSdk::CompleteDependencyChecks();

  ASSERT_TRUE(starter.IsCompleted() && waiting.IsCompleted());
  // The exception surfaces when the starter reads its result. The waiting caller, and one that
  // comes later, read false and need no handler of their own.
  EXPECT_THROW(starter.GetResult(), std::runtime_error);
  EXPECT_FALSE(waiting.GetResult());
  auto later = FirebaseInitializer::CheckFirebaseDependencies();
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_FALSE(later.GetResult());
}

}  // namespace
