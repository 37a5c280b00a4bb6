/*
 * Drives the consent-form SDK from the first information update to a stored result.
 * InitializeCMPService sends the update request, WaitInitialResponse waits for its answer or a
 * timeout, and then either keeps a settled result or goes on to the form. The shared state holds
 * the result and two completion sources, and the flow is finished once both are completed. SDK
 * callbacks are moved to the main thread before they touch that state. With the legacy flow
 * chosen, the methods that start these steps return at once.
 */
#include "services/privacy/cmp/CMP.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "app_core/build_setup/BuildConfig.hpp"
#include "platform/async/Async.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/storage/Preferences.hpp"

namespace BrannicGames::CMP {
namespace {

using Engine::Sdk::ConsentFormSdk;

// The first source completes when the information update has been answered, with or without an
// error, or has timed out. The second completes when there is no form left to wait for.
struct FlowState {
  Engine::TaskCompletionSource<void> initializationFinishedCS;
  Engine::TaskCompletionSource<void> consentFlowFinishedWithFormCS;
  ConsentFormStatus consentFormResult = ConsentFormStatus::UNANSWERED;
  Engine::Event<ConsentFormStatus> onConsentFormStatusUpdate;
  // The frame loop of the main thread, where every SDK callback's work runs.
  Engine::FrameLoop* mainLoop = nullptr;
};

// Held by pointer so that ResetForTests can swap in a fresh state; a completed source cannot be
// made pending again.
std::unique_ptr<FlowState>& StateSlot() {
  static std::unique_ptr<FlowState> state = std::make_unique<FlowState>();
  return state;
}

FlowState& State() { return *StateSlot(); }

// -1: the build configuration decides; 0 or 1: a test's choice.
std::atomic<int>& LegacyOverride() {
  static std::atomic<int> value{-1};
  return value;
}

// The timeout and a late SDK answer may both try to complete the same source; the second attempt
// is passed over.
void Complete(Engine::TaskCompletionSource<void>& source) {
  if (!source.IsCompleted()) source.SetResult();
}

// Guards the player's answer: the error paths put ERROR in its place only when this is false.
bool HoldsAnswer() {
  const ConsentFormStatus result = State().consentFormResult;
  return result == ConsentFormStatus::HAS_CONSENT || result == ConsentFormStatus::NO_CONSENT;
}

// Runs the work on the main thread: at once when called there, else at the start of the next
// frame. Completing a completion source resumes its awaiters where it is completed, and game
// code only runs on the main thread.
void OnMainThread(std::function<void()> work) {
  Engine::FrameLoop* loop = State().mainLoop;
  // The loop is null until InitializeCMPService or WaitInitialResponse has recorded it.
  if (loop == nullptr || Engine::FrameLoop::Current() == loop) {
    work();
    return;
  }
  loop->GetMainThreadQueue().Post(std::move(work));
}

void ApplyFormResponse(const CMP::FormError& formError) {
  if (formError) {
    // A failed form leaves an earlier answer as it is, with no save and no call to subscribers.
    if (HoldsAnswer()) return;
    State().consentFormResult = ConsentFormStatus::ERROR;
  } else {
    State().consentFormResult =
        ConsentFormSdk::CanRequestAds() ? ConsentFormStatus::HAS_CONSENT : ConsentFormStatus::NO_CONSENT;
  }
  CMP::SaveLastStatus();
}

// The SDK did not answer the consent-information update in time: the flow ends as after a
// failed update, and the result is stored before the flow counts as finished. The form is not
// asked for: an SDK that does not answer would not show it either.
void OnConsentInfoTimedOut() {
  Engine::Log::Warning("CMP: the consent-form service did not answer within " +
                       std::to_string(CMP::ConsentInfoTimeoutMilliseconds / 1000) + " s; the consent flow ends");
  if (!HoldsAnswer()) State().consentFormResult = ConsentFormStatus::ERROR;
  CMP::SaveLastStatus();
  Complete(State().initializationFinishedCS);
  Complete(State().consentFlowFinishedWithFormCS);
}

}  // namespace

Engine::Task<void> CMP::CMPConsentFlowFinished() {
  // The legacy flow starts neither step, so check for it before awaiting this.
  return Engine::Async::WhenAll(State().initializationFinishedCS.GetTask(),
                                State().consentFlowFinishedWithFormCS.GetTask());
}

bool CMP::IsConsentFlowFinished() {
  return State().initializationFinishedCS.IsCompleted() && State().consentFlowFinishedWithFormCS.IsCompleted();
}

bool CMP::HasFormAvailable() { return ConsentFormSdk::IsConsentFormAvailable(); }
bool CMP::HasAdsConsent() { return ConsentFormSdk::CanRequestAds(); }
ConsentFormStatus CMP::ConsentFormResult() { return State().consentFormResult; }
void CMP::SetConsentFormResult(ConsentFormStatus status) { State().consentFormResult = status; }
Engine::Event<ConsentFormStatus>& CMP::OnConsentFormStatusUpdate() { return State().onConsentFormStatusUpdate; }

void CMP::LoadLastStatus() {
  const std::string stored = Engine::Preferences::GetString(PPSaveKey);
  if (stored.empty()) {
    State().consentFormResult = ConsentFormStatus::UNANSWERED;
    return;
  }
  if (auto status = ParseConsentFormStatus(stored)) {
    State().consentFormResult = *status;
    return;
  }
  // Asking again is the safe reading: the flow then still reaches its end.
  Engine::Log::Warning("CMP: the stored consent result '" + stored + "' is not a known status; read as UNANSWERED");
  State().consentFormResult = ConsentFormStatus::UNANSWERED;
}

void CMP::SaveLastStatus() {
  // Copied first, so a subscriber that changes the result does not alter what this call stores.
  // Subscribers are called at every save, even when the result is the same as before.
  const ConsentFormStatus result = State().consentFormResult;
  if (State().onConsentFormStatusUpdate.HasSubscribers()) State().onConsentFormStatusUpdate.Invoke(result);
  Engine::Preferences::SetString(PPSaveKey, ConsentFormStatusName(result));
}

void CMP::InitializeCMPService() {
  if (UseLegacyGDPRFlow()) return;
  // Call this on the main thread: the current loop becomes the one callbacks are posted to, and it
  // must be known before the SDK can answer.
  State().mainLoop = Engine::FrameLoop::Current();
  ConsentFormSdk::RequestConsentInfoUpdate(Engine::Sdk::ConsentRequestParameters{false},
                                           [](const FormError& formError) { OnConsentInfoUpdated(formError); });
}

Engine::Task<void> CMP::WaitInitialResponse() {
  if (UseLegacyGDPRFlow()) co_return;
  if (State().mainLoop == nullptr) State().mainLoop = Engine::FrameLoop::Current();
  // Loaded before the wait, so a failure or timeout during it finds the earlier answer and keeps
  // it.
  LoadLastStatus();
  Engine::Task<void> initialized = State().initializationFinishedCS.GetTask();
  if (!initialized.IsCompleted()) {
    Engine::CancellationTokenSource timeoutCancellation;
    std::vector<Engine::Task<void>> race{
        initialized, Engine::Async::Delay(ConsentInfoTimeoutMilliseconds, Engine::TimeDomain::Realtime,
                                          timeoutCancellation.Token())};
    co_await Engine::Async::WhenAny(std::move(race));
    // Tests the update itself, not which task won, so an answer arriving together with the timeout
    // still counts.
    if (!initialized.IsCompleted()) {
      OnConsentInfoTimedOut();
      co_return;
    }
    // The answer came first, so the pending delay is no longer needed.
    timeoutCancellation.Cancel();
  }
  // UNAVAILABLE may come from an earlier run. If a form exists now, the result becomes UNANSWERED
  // and the branch below asks for the form; if not, it stays UNAVAILABLE and the flow ends without
  // one.
  if (State().consentFormResult == ConsentFormStatus::UNAVAILABLE && HasFormAvailable()) {
    State().consentFormResult = ConsentFormStatus::UNANSWERED;
    SaveLastStatus();
  }
  const ConsentFormStatus result = State().consentFormResult;
  if (result != ConsentFormStatus::UNANSWERED && result != ConsentFormStatus::ERROR) {
    SaveLastStatus();
    Complete(State().consentFlowFinishedWithFormCS);
  } else {
    TryToRequestForm();
  }
}

void CMP::TryToRequestForm() {
  if (UseLegacyGDPRFlow()) return;
  if (HasFormAvailable()) {
    // The result is recorded before the flow counts as finished, so whatever waits for the flow
    // reads the player's answer.
    ConsentFormSdk::LoadAndShowConsentFormIfRequired([](const FormError& formError) {
      OnMainThread([formError] {
        ApplyFormResponse(formError);
        Complete(State().consentFlowFinishedWithFormCS);
      });
    });
    return;
  }
  State().consentFormResult = ConsentFormStatus::UNAVAILABLE;
  SaveLastStatus();
  Complete(State().consentFlowFinishedWithFormCS);
}

bool CMP::IsCMPAvailable() { return !UseLegacyGDPRFlow() && HasFormAvailable(); }

void CMP::OnConsentInfoUpdated(const FormError& formError) {
  OnMainThread([formError] {
    if (formError) {
      // After a failure the form source is completed too, so code awaiting the whole flow is not
      // left waiting. A late answer after the timeout changes neither source.
      if (!HoldsAnswer()) State().consentFormResult = ConsentFormStatus::ERROR;
      Complete(State().consentFlowFinishedWithFormCS);
    }
    Complete(State().initializationFinishedCS);
  });
}

void CMP::ResetStatus() {
  // The completion sources are left alone: a flow that has finished still counts as finished.
  State().consentFormResult = ConsentFormStatus::UNANSWERED;
  Engine::Preferences::DeleteKey(PPSaveKey);
  ConsentFormSdk::Reset();
}

void CMP::TryToForceShowForm() {
  if (UseLegacyGDPRFlow()) return;
  if (HasFormAvailable()) {
    // The response updates the result only; unlike TryToRequestForm, this path completes no part
    // of the flow.
    ConsentFormSdk::ShowPrivacyOptionsForm([](const FormError& formError) { ConsentFormResponse(formError); });
    return;
  }
  State().consentFormResult = ConsentFormStatus::UNAVAILABLE;
  SaveLastStatus();
}

void CMP::ConsentFormResponse(const FormError& formError) {
  OnMainThread([formError] { ApplyFormResponse(formError); });
}

bool CMP::UseLegacyGDPRFlow() {
  const int forced = LegacyOverride().load();
  // A test's choice is taken before the build configuration is touched.
  if (forced >= 0) return forced == 1;
  return BuildSetuper::Runtime::BuildConfig::Get()->UseLegacyGDPRFlow;
}

void CMP::OverrideLegacyFlowForTests(std::optional<bool> useLegacyFlow) {
  LegacyOverride().store(useLegacyFlow ? (*useLegacyFlow ? 1 : 0) : -1);
}

// Also drops the status subscribers and the recorded main loop; references into the old state
// become invalid.
void CMP::ResetForTests() { StateSlot() = std::make_unique<FlowState>(); }

}  // namespace BrannicGames::CMP
