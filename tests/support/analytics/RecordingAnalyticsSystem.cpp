/*
 * Turns each call on an analytics back-end into a text record that tests can compare, and fails
 * chosen operations on demand. Every interface method builds its record with MakeCall and hands it
 * to Record, which stamps the recorder's name, stores the record, copies it to the shared journal
 * if there is one, and only then throws if the operation is set to fail. The readers work on
 * copies taken under the lock. The recorder and the journal each have their own mutex.
 */
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

#include <stdexcept>
#include <utility>

#include "services/analytics/AnalyticsParameter.hpp"

namespace Vantorel::Testing {

using BrannicGames::Analytics::AnalyticsParameterList;
using BrannicGames::Analytics::FormatAnalyticsNumber;

namespace {
// Leaves system empty, because Record fills it in, and parameters empty, because only the list
// form of SendEvent has them.
RecordedAnalyticsCall MakeCall(std::string operation, std::vector<std::string> arguments = {}) {
  RecordedAnalyticsCall call;
  call.operation = std::move(operation);
  call.arguments = std::move(arguments);
  return call;
}
}  // namespace

// With operation "SetScreen" and the argument "Shop" this gives "SetScreen(Shop)"; without
// arguments the parentheses stay, as in "Initialize()".
std::string RecordedAnalyticsCall::Describe() const {
  std::string text = operation + "(";
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) text += ", ";
    text += arguments[i];
  }
  return text + ")";
}

void AnalyticsCallJournal::Add(const RecordedAnalyticsCall& call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(call);
}

// Returns a copy made under the lock, so the caller can walk it while other recorders go on
// adding.
std::vector<RecordedAnalyticsCall> AnalyticsCallJournal::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> AnalyticsCallJournal::Lines() const {
  std::vector<std::string> lines;
  // Goes through Calls() and so formats a snapshot, without holding the mutex while the text is
  // built.
  for (const auto& call : Calls()) lines.push_back(call.system + ":" + call.Describe());
  return lines;
}

RecordingAnalyticsSystem::RecordingAnalyticsSystem(std::string name, std::shared_ptr<AnalyticsCallJournal> journal)
    : name_(std::move(name)), journal_(std::move(journal)) {}

void RecordingAnalyticsSystem::FailOn(const std::string& operation) {
  std::lock_guard lock(mutex_);
  failing_.insert(operation);
}

void RecordingAnalyticsSystem::StopFailing() {
  std::lock_guard lock(mutex_);
  failing_.clear();
}

void RecordingAnalyticsSystem::SetAnsweredUserId(std::string userId) {
  std::lock_guard lock(mutex_);
  userId_ = std::move(userId);
}

std::vector<RecordedAnalyticsCall> RecordingAnalyticsSystem::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

// Matches the recorded name exactly, so "SendEvent" does not find map-form events, which are
// stored as "SendEventMap". The lock is taken inside Calls(); the mutex is not recursive, so it
// must not be held here as well.
std::vector<RecordedAnalyticsCall> RecordingAnalyticsSystem::Calls(const std::string& operation) const {
  std::vector<RecordedAnalyticsCall> matching;
  for (const auto& call : Calls())
    if (call.operation == operation) matching.push_back(call);
  return matching;
}

std::vector<std::string> RecordingAnalyticsSystem::Lines() const {
  std::vector<std::string> lines;
  for (const auto& call : Calls()) lines.push_back(call.Describe());
  return lines;
}

std::vector<std::string> RecordingAnalyticsSystem::EventNames() const {
  std::vector<std::string> names;
  // The event name is the first argument, put there by SendEvent ahead of the parameters.
  for (const auto& call : Calls("SendEvent"))
    if (!call.arguments.empty()) names.push_back(call.arguments.front());
  return names;
}

// Drops only this recorder's calls. The journal, the failing operations and the answered user id
// stay as they are.
void RecordingAnalyticsSystem::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

// The common end of every operation. Storing comes before throwing, so a test can see that a
// failing back-end was still called.
void RecordingAnalyticsSystem::Record(RecordedAnalyticsCall call) {
  call.system = name_;
  bool fail = false;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    // Read under the same lock as the push and kept in a local, so the throw can wait until the
    // journal has the call too.
    fail = failing_.count(call.operation) > 0;
  }
  // Runs after the recorder's own lock is released, so the two mutexes are never held together.
  if (journal_) journal_->Add(call);
  if (fail) throw std::runtime_error(name_ + " failed in " + call.operation);
}

void RecordingAnalyticsSystem::Initialize() { Record(MakeCall("Initialize")); }

void RecordingAnalyticsSystem::SendEvent(const std::string& eventType, const AnalyticsParameterList& parameters) {
  RecordedAnalyticsCall call = MakeCall("SendEvent", {eventType});
  call.parameters = parameters;
  for (const auto& parameter : parameters) call.arguments.push_back(parameter.ToString());
  Record(std::move(call));
}

// FailOn needs "SendEventMap" to make this form throw. The map is walked in key order, so the
// arguments come out sorted by key and not in the order they were inserted.
void RecordingAnalyticsSystem::SendEvent(const std::string& eventType,
                                         const std::map<std::string, std::string>& parameters) {
  RecordedAnalyticsCall call = MakeCall("SendEventMap", {eventType});
  for (const auto& [key, value] : parameters) call.arguments.push_back(key + "=" + value);
  Record(std::move(call));
}

void RecordingAnalyticsSystem::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
  Record(MakeCall("SetUserProperty", {propertyName, propertyValue}));
}

void RecordingAnalyticsSystem::SetScreen(const std::string& screenName) {
  Record(MakeCall("SetScreen", {screenName}));
}

std::string RecordingAnalyticsSystem::GetUserId() {
  Record(MakeCall("GetUserId"));
  // Locked only after Record has returned, since Record takes the same mutex. If GetUserId is set
  // to fail, Record throws and no id is returned.
  std::lock_guard lock(mutex_);
  return userId_;
}

void RecordingAnalyticsSystem::SetUserId(const std::string& userId) {
  Record(MakeCall("SetUserId", {userId}));
}

void RecordingAnalyticsSystem::LogPurchase(const std::string& purchaseEvent, const Engine::Sdk::StoreProduct& product) {
  Record(MakeCall("LogPurchase", {purchaseEvent, product.storeSpecificId, FormatAnalyticsNumber(product.localizedPrice),
                        product.isoCurrencyCode}));
}

void RecordingAnalyticsSystem::LogAdImpression(double value, const std::string& currencyCode,
                                               const std::string& adNetwork, const std::string& unitId,
                                               const std::string& placementId) {
  Record(MakeCall("LogAdImpression", {FormatAnalyticsNumber(value), currencyCode, adNetwork, unitId, placementId}));
}

void RecordingAnalyticsSystem::IncrementUserProperty(const std::string& propertyName, int32_t increment) {
  Record(MakeCall("IncrementUserProperty", {propertyName, std::to_string(increment)}));
}

void RecordingAnalyticsSystem::ApplicationPauseChanged(bool pause) {
  Record(MakeCall("ApplicationPauseChanged", {pause ? "true" : "false"}));
}

void RecordingAnalyticsSystem::SetUserTrackingConsent(bool agreed) {
  Record(MakeCall("SetUserTrackingConsent", {agreed ? "true" : "false"}));
}

}  // namespace Vantorel::Testing
