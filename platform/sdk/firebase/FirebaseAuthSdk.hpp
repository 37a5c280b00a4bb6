#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine::Sdk {

// A signed-in user of the analytics platform.
struct FirebaseUser {
  std::string UserId;
  std::string DisplayName;
};

enum class SignInOutcome { Succeeded, Failed, Canceled };

// How a sign-in ended. Failed carries the full text of the error (message, inner errors, stack).
struct SignInResult {
  SignInOutcome Outcome = SignInOutcome::Succeeded;
  std::optional<FirebaseUser> User;
  std::string ErrorText;
};

// Which thread runs a sign-in's completion: the thread that completes it, or a worker thread of
// the SDK (the real SDK's continuation runs on its task system's threads).
enum class CallbackThread { Caller, Worker };

// Stand-in for the analytics platform's anonymous sign-in. It opens no connection. The
// anonymous user's id is made once per device and kept in the device preferences, so it is
// the same in every later run, and a device that signed in once has a current user from the
// start of every later run. One engine log line per call. Thread-safe.
class FirebaseAuthSdk {
 public:
  FirebaseAuthSdk() = delete;

  // The device preference that holds the anonymous user's id.
  static constexpr std::string_view UserIdPreferenceKey = "firebase_auth_anonymous_user_id";

  // The signed-in user, if this device has one.
  static std::optional<FirebaseUser> CurrentUser();
  // Signs in anonymously and calls `completion` once, on the thread the knobs choose. Unless
  // held, the completion has run when this returns (a worker thread is joined first).
  static void SignInAnonymously(const std::function<void(const SignInResult&)>& completion);

  // Test knobs, read when a sign-in completes: how it ends (errorText for Failed), on which
  // thread, and whether it waits for CompletePendingSignIns.
  static void SetSignInOutcome(SignInOutcome outcome, std::string errorText = {});
  static void SetCallbackThread(CallbackThread thread);
  static void SetHoldSignIn(bool hold);
  // Completes the held sign-ins, in call order; answers how many.
  static int CompletePendingSignIns();

  static int SignInCalls();
  // The thread that ran the last completion.
  static std::thread::id LastCompletionThread();

  // Forgets the calls and the knobs; held sign-ins are dropped without completing. The device
  // preferences stay: they are the device's.
  static void Reset();
};

}  // namespace Engine::Sdk
