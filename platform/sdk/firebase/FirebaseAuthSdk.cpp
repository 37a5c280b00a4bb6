/*
 * Plays anonymous sign-in from one mutex-guarded state, with the user kept as an id in the device
 * preferences. SignInAnonymously counts the call, then queues the completion or runs it; running
 * it builds the result from the current outcome, creates the id if a success finds none, notes the
 * thread and calls back. Since the id lives in the preferences, CurrentUser finds it without a new
 * sign-in. The lock is not held while preferences are used, a log line is written or a completion
 * runs.
 */
#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"

#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/storage/Preferences.hpp"

namespace Engine::Sdk {
namespace {

using Completion = std::function<void(const SignInResult&)>;

struct AuthState {
  std::mutex mutex;
  SignInOutcome outcome = SignInOutcome::Succeeded;
  std::string errorText;
  CallbackThread thread = CallbackThread::Caller;
  bool hold = false;
  std::vector<Completion> held;
  int calls = 0;
  std::thread::id lastCompletionThread;
};

AuthState& State() {
  static AuthState state;
  return state;
}

std::string NewUserId() {
  static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::mt19937 random(device());
  // Both bounds are inclusive, so the index runs from 0 to 61 for the 62 letters and digits.
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string id(28, ' ');
  for (char& c : id) c = alphabet[pick(random)];
  return id;
}

// The device's anonymous user, made on its first successful sign-in.
FirebaseUser SignedInUser() {
  std::string id = Preferences::GetString(FirebaseAuthSdk::UserIdPreferenceKey);
  // An id already stored is reused, so repeated sign-ins give the same user.
  if (id.empty()) {
    id = NewUserId();
    Preferences::SetString(FirebaseAuthSdk::UserIdPreferenceKey, id);
  }
  return FirebaseUser{id, ""};
}

// Outcome and text are copied under one lock, so a result does not mix two SetSignInOutcome calls.
// Only a success carries or creates a user and only a failure carries the text; another outcome
// has neither.
SignInResult Finish() {
  SignInOutcome outcome;
  std::string errorText;
  {
    std::lock_guard lock(State().mutex);
    outcome = State().outcome;
    errorText = State().errorText;
  }
  SignInResult result;
  result.Outcome = outcome;
  if (outcome == SignInOutcome::Succeeded) result.User = SignedInUser();
  if (outcome == SignInOutcome::Failed) result.ErrorText = std::move(errorText);
  return result;
}

void RunCompletion(const Completion& completion) {
  auto body = [&completion] {
    // Worked out here and not at the request, so a held sign-in takes the outcome set by the time
    // of its release and stores no user id while it waits.
    const SignInResult result = Finish();
    {
      std::lock_guard lock(State().mutex);
      State().lastCompletionThread = std::this_thread::get_id();
    }
    completion(result);
  };
  CallbackThread thread;
  {
    std::lock_guard lock(State().mutex);
    thread = State().thread;
  }
  if (thread == CallbackThread::Worker) {
    // Joined at once, so the completion runs on another thread but has ended before RunCompletion
    // returns, which also keeps the captured reference valid. An exception leaving it on the
    // worker ends the program.
    std::thread worker(body);
    worker.join();
  } else {
    body();
  }
}

}  // namespace

std::optional<FirebaseUser> FirebaseAuthSdk::CurrentUser() {
  std::string id = Preferences::GetString(UserIdPreferenceKey);
  if (id.empty()) return std::nullopt;
  return FirebaseUser{std::move(id), ""};
}

void FirebaseAuthSdk::SignInAnonymously(const std::function<void(const SignInResult&)>& completion) {
  bool hold;
  {
    std::lock_guard lock(State().mutex);
    ++State().calls;
    // Copied under the lock, so that queueing here and running below follow one reading of the
    // knob: a completion is either queued or run, not both.
    hold = State().hold;
    if (hold) State().held.push_back(completion);
  }
  Log::Info("[AuthSdk] SignInAnonymously");
  if (!hold) RunCompletion(completion);
}

void FirebaseAuthSdk::SetSignInOutcome(SignInOutcome outcome, std::string errorText) {
  std::lock_guard lock(State().mutex);
  State().outcome = outcome;
  State().errorText = std::move(errorText);
}

void FirebaseAuthSdk::SetCallbackThread(CallbackThread thread) {
  std::lock_guard lock(State().mutex);
  State().thread = thread;
}

void FirebaseAuthSdk::SetHoldSignIn(bool hold) {
  std::lock_guard lock(State().mutex);
  State().hold = hold;
}

int FirebaseAuthSdk::CompletePendingSignIns() {
  std::vector<Completion> held;
  {
    std::lock_guard lock(State().mutex);
    // Swapped out under the lock and run without it, so a completion may sign in again. With hold
    // still on, that sign-in waits for the next release and is not counted in this one.
    held.swap(State().held);
  }
  for (auto& completion : held) RunCompletion(completion);
  return static_cast<int>(held.size());
}

int FirebaseAuthSdk::SignInCalls() {
  std::lock_guard lock(State().mutex);
  return State().calls;
}

std::thread::id FirebaseAuthSdk::LastCompletionThread() {
  std::lock_guard lock(State().mutex);
  return State().lastCompletionThread;
}

// Held completions are dropped without a call. The user id in the preferences is left alone, so
// CurrentUser still returns a stored user afterwards.
void FirebaseAuthSdk::Reset() {
  std::lock_guard lock(State().mutex);
  State().outcome = SignInOutcome::Succeeded;
  State().errorText.clear();
  State().thread = CallbackThread::Caller;
  State().hold = false;
  State().held.clear();
  State().calls = 0;
  State().lastCompletionThread = {};
}

}  // namespace Engine::Sdk
