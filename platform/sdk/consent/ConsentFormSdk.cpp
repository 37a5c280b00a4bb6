/*
 * Plays a consent-form SDK from one mutex-guarded state that holds both the test knobs and what
 * was recorded. A request is recorded, then its callback goes through Dispatch, which drops it,
 * queues it or passes it to Run; Run calls it on the caller's thread or on a worker. The form's
 * answer is worked out inside the callback, so a held form takes the answer set at its release,
 * while an update's error is fixed at the request. The lock is released before a log line, a
 * preference write or a callback.
 */
#include "platform/sdk/consent/ConsentFormSdk.hpp"

#include <mutex>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/storage/Preferences.hpp"

namespace Engine::Sdk {
namespace {

struct State {
  std::mutex mutex;
  std::optional<ConsentFormError> updateError;
  bool formAvailable = false;
  bool answerAdsAllowed = true;
  std::optional<ConsentFormError> answerError;
  // Changes only when a form is answered without an error, or on a reset; a failed form leaves the
  // earlier value.
  bool canRequestAds = false;
  CallbackThread thread = CallbackThread::Caller;
  bool hold = false;
  bool silent = false;
  std::vector<std::function<void()>> held;
  std::vector<std::string> calls;
  std::optional<ConsentRequestParameters> lastParameters;
  std::thread::id lastCallbackThread;
};

State& Shared() {
  static State state;
  return state;
}

void Record(const std::string& call) {
  {
    std::lock_guard lock(Shared().mutex);
    Shared().calls.push_back(call);
  }
  Log::Info("[ConsentFormSdk] " + call);
}

// The callback has finished when Run returns, whichever thread it ran on, so it must not wait for
// the calling thread. The thread id is stored before the callback, which can therefore already
// read it.
void Run(const std::function<void()>& callback) {
  auto body = [&callback] {
    {
      std::lock_guard lock(Shared().mutex);
      Shared().lastCallbackThread = std::this_thread::get_id();
    }
    // The lock is released by now: the mutex is not recursive, and the callback may call the SDK
    // again.
    callback();
  };
  CallbackThread thread;
  {
    std::lock_guard lock(Shared().mutex);
    thread = Shared().thread;
  }
  if (thread == CallbackThread::Worker) {
    // The lambda refers to the callback by reference, and the join keeps that reference valid. An
    // exception that leaves the callback here ends the program, while on the caller's thread it
    // would propagate.
    std::thread worker(body);
    worker.join();
  } else {
    body();
  }
}

// Runs the callback now, holds it for the test, or drops it when the SDK is silent.
void Dispatch(std::function<void()> callback) {
  {
    std::lock_guard lock(Shared().mutex);
    // Silent wins over hold: a callback dropped here is not queued, so switching silence off later
    // does not bring it back.
    if (Shared().silent) return;
    if (Shared().hold) {
      Shared().held.push_back(std::move(callback));
      return;
    }
  }
  Run(callback);
}

// The player answers the form: the SDK stores what it allows before it calls back.
std::optional<ConsentFormError> AnswerForm() {
  bool adsAllowed;
  std::optional<ConsentFormError> error;
  {
    std::lock_guard lock(Shared().mutex);
    error = Shared().answerError;
    adsAllowed = Shared().answerAdsAllowed;
    if (!error) Shared().canRequestAds = adsAllowed;
  }
  // One character per purpose: with PurposeCount at 10, ten '1's when ads are allowed and ten '0's
  // when not. On an error the earlier string stays.
  if (!error) Preferences::SetString(ConsentFormSdk::PurposeConsentsKey,
                                     std::string(ConsentFormSdk::PurposeCount, adsAllowed ? '1' : '0'));
  return error;
}

}  // namespace

void ConsentFormSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              ConsentFormCallback onUpdated) {
  std::optional<ConsentFormError> error;
  {
    std::lock_guard lock(Shared().mutex);
    Shared().lastParameters = parameters;
    error = Shared().updateError;
  }
  Record("RequestConsentInfoUpdate");
  // The error is captured at the request, so a knob changed while the callback is held does not
  // alter this answer.
  Dispatch([onUpdated = std::move(onUpdated), error] { onUpdated(error); });
}

bool ConsentFormSdk::IsConsentFormAvailable() {
  std::lock_guard lock(Shared().mutex);
  return Shared().formAvailable;
}

bool ConsentFormSdk::CanRequestAds() {
  std::lock_guard lock(Shared().mutex);
  return Shared().canRequestAds;
}

void ConsentFormSdk::LoadAndShowConsentFormIfRequired(ConsentFormCallback onDismissed) {
  Record("LoadAndShowConsentFormIfRequired");
  // AnswerForm runs only when the callback does: a held form stores no consent until it is
  // released, and a silent one stores none at all.
  Dispatch([onDismissed = std::move(onDismissed)] { onDismissed(AnswerForm()); });
}

void ConsentFormSdk::ShowPrivacyOptionsForm(ConsentFormCallback onDismissed) {
  Record("ShowPrivacyOptionsForm");
  Dispatch([onDismissed = std::move(onDismissed)] { onDismissed(AnswerForm()); });
}

// Knobs, held callbacks and earlier calls are kept, and the reset adds itself to the call list.
void ConsentFormSdk::Reset() {
  {
    std::lock_guard lock(Shared().mutex);
    Shared().canRequestAds = false;
  }
  Preferences::DeleteKey(PurposeConsentsKey);
  Record("Reset");
}

void ConsentFormSdk::SetUpdateError(std::optional<ConsentFormError> error) {
  std::lock_guard lock(Shared().mutex);
  Shared().updateError = std::move(error);
}

void ConsentFormSdk::SetFormAvailable(bool available) {
  std::lock_guard lock(Shared().mutex);
  Shared().formAvailable = available;
}

void ConsentFormSdk::SetFormAnswer(bool adsAllowed, std::optional<ConsentFormError> error) {
  std::lock_guard lock(Shared().mutex);
  Shared().answerAdsAllowed = adsAllowed;
  Shared().answerError = std::move(error);
}

void ConsentFormSdk::SetCallbackThread(CallbackThread thread) {
  std::lock_guard lock(Shared().mutex);
  Shared().thread = thread;
}

void ConsentFormSdk::SetHoldCallbacks(bool hold) {
  std::lock_guard lock(Shared().mutex);
  Shared().hold = hold;
}

void ConsentFormSdk::SetSilent(bool silent) {
  std::lock_guard lock(Shared().mutex);
  Shared().silent = silent;
}

int ConsentFormSdk::CompletePendingCallbacks() {
  std::vector<std::function<void()>> held;
  {
    std::lock_guard lock(Shared().mutex);
    // Taking the queue out first lets a callback make a new request while hold is on: that one
    // waits for the next release and is not in the count. The callbacks go straight to Run, so
    // neither hold nor silent stops them any more.
    held.swap(Shared().held);
  }
  for (const auto& callback : held) Run(callback);
  return static_cast<int>(held.size());
}

std::vector<std::string> ConsentFormSdk::Calls() {
  std::lock_guard lock(Shared().mutex);
  return Shared().calls;
}

std::optional<ConsentRequestParameters> ConsentFormSdk::LastRequestParameters() {
  std::lock_guard lock(Shared().mutex);
  return Shared().lastParameters;
}

std::thread::id ConsentFormSdk::LastCallbackThread() {
  std::lock_guard lock(Shared().mutex);
  return Shared().lastCallbackThread;
}

// The mutex makes the state unassignable, so the fields are put back one by one; a new field needs
// its own line here.
void ConsentFormSdk::ResetForTests() {
  std::lock_guard lock(Shared().mutex);
  Shared().updateError.reset();
  Shared().formAvailable = false;
  Shared().answerAdsAllowed = true;
  Shared().answerError.reset();
  Shared().canRequestAds = false;
  Shared().thread = CallbackThread::Caller;
  Shared().hold = false;
  Shared().silent = false;
  Shared().held.clear();
  Shared().calls.clear();
  Shared().lastParameters.reset();
  Shared().lastCallbackThread = {};
}

}  // namespace Engine::Sdk
