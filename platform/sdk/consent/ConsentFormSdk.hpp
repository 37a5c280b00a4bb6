#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"

namespace Engine::Sdk {

// An error the consent-form SDK reports to a callback; only whether one is present matters.
struct ConsentFormError {
  std::string Message;
};

// The SDK's callbacks: called once per request, with an error or none.
using ConsentFormCallback = std::function<void(const std::optional<ConsentFormError>&)>;

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
};

// Stand-in for the consent-form SDK. It opens no connection and shows nothing: tests set what
// the consent-information update answers, whether a form is available and how the player answers
// it. An answered form writes the purpose-consent string under "IABTCF_PurposeConsents" in the
// device preferences, as the real SDK does ('1' per purpose when ads are allowed, else '0').
// Callbacks run on the caller's thread or on a worker thread, at once or when the test releases
// them; a silent SDK never calls back. One engine log line per call. Thread-safe.
class ConsentFormSdk {
 public:
  ConsentFormSdk() = delete;

  static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
  static constexpr int PurposeCount = 10;

  static void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentFormCallback onUpdated);
  static bool IsConsentFormAvailable();
  static bool CanRequestAds();
  // Calls back when the form was dismissed or was not needed.
  static void LoadAndShowConsentFormIfRequired(ConsentFormCallback onDismissed);
  static void ShowPrivacyOptionsForm(ConsentFormCallback onDismissed);
  // Forgets the consent information the SDK stored (the answer and the purpose string).
  static void Reset();

  // Test knobs. The update fails with this error when set.
  static void SetUpdateError(std::optional<ConsentFormError> error);
  static void SetFormAvailable(bool available);
  // How the player answers a shown form: ads allowed or not; an error makes the form fail.
  static void SetFormAnswer(bool adsAllowed, std::optional<ConsentFormError> error = std::nullopt);
  static void SetCallbackThread(CallbackThread thread);
  // Held callbacks wait for CompletePendingCallbacks.
  static void SetHoldCallbacks(bool hold);
  // A silent SDK takes every request and never calls back.
  static void SetSilent(bool silent);
  static int CompletePendingCallbacks();

  // Every call by name, in order ("RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired", ...).
  static std::vector<std::string> Calls();
  static std::optional<ConsentRequestParameters> LastRequestParameters();
  static std::thread::id LastCallbackThread();
  // Forgets every call, knob and answer (a new install in tests).
  static void ResetForTests();
};

}  // namespace Engine::Sdk
