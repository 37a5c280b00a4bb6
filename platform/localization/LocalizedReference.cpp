/*
 * Links a table reference to the settings' locale event and passes on the translated text. The
 * first listener makes the reference follow the current settings, the last one to go ends that,
 * and in between each change of locale looks the text up again. The settings are held weakly, so a
 * reference never prolongs their life.
 */
#include "platform/localization/LocalizedReference.hpp"

namespace Engine {

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copying the reference's two strings is safe onto itself
LocalizedReference& LocalizedReference::operator=(const LocalizedReference& other) {
  // following_ is left alone: the target keeps its own listeners, which hear of the new key at the
  // next locale change.
  reference_ = other.reference_;
  return *this;
}

LocalizedReference::~LocalizedReference() = default;

std::shared_ptr<LocalizationSettings> LocalizedReference::Settings() const {
  // Followed settings win over the current ones, so a listening reference stays with the same
  // settings when newer ones are created.
  if (auto followed = following_.lock()) return followed;
  return LocalizationSettings::Current();
}

// Looks in the selected locale's string table, then in its asset table; fall-back locales aren't
// searched.
std::uint32_t LocalizedReference::KeyId() const {
  auto settings = Settings();
  if (IsEmpty() || !settings || !settings->SelectedLocale()) return 0;
  auto table = settings->GetStringTable(TableCollectionName(), settings->SelectedLocale()->code);
  const SharedTableEntry* entry = table && table->sharedData() ? table->sharedData()->FindByKey(EntryKey()) : nullptr;
  if (!entry) {
    auto assets = settings->GetAssetTable(TableCollectionName(), settings->SelectedLocale()->code);
    entry = assets && assets->sharedData() ? assets->sharedData()->FindByKey(EntryKey()) : nullptr;
  }
  return entry ? entry->id : 0;
}

void LocalizedReference::StartFollowing() {
  StopFollowing();
  auto settings = LocalizationSettings::Current();
  if (!settings) return;
  // The handler captures this, so it must be removed before the object goes; the owner key lets
  // StopFollowing find it.
  settings->SelectedLocaleChanged.Add(HandlerKey::FromOwner(this),
                                      [this](const Locale& locale) { OnLocaleChanged(locale); });
  following_ = settings;
}

void LocalizedReference::StopFollowing() {
  if (auto settings = following_.lock()) settings->SelectedLocaleChanged.Remove(HandlerKey::FromOwner(this));
  following_.reset();
}

// Done here and not in the base destructor, where changed_ and this class's OnLocaleChanged would
// already be gone.
LocalizedString::~LocalizedString() { StopFollowing(); }

std::string LocalizedString::GetLocalizedString(const Locale& locale) const {
  auto settings = Settings();
  if (IsEmpty() || !settings) return {};
  return settings->GetLocalizedString(TableCollectionName(), EntryKey(), locale);
}

std::string LocalizedString::GetLocalizedString() const {
  auto settings = Settings();
  if (!settings || !settings->SelectedLocale()) return {};
  return GetLocalizedString(*settings->SelectedLocale());
}

Subscription LocalizedString::AddStringChangedHandler(const std::function<void(const std::string&)>& handler) {
  // Counted before the Add, which would make the count at least one.
  bool first = changed_.Count() == 0;
  auto subscription = changed_.Add(handler);
  if (first) StartFollowing();
  auto settings = Settings();
  if (!IsEmpty() && settings && settings->IsPreloaded()) handler(GetLocalizedString());
  return subscription;
}

void LocalizedString::RemoveStringChangedHandler(const Subscription& subscription) {
  changed_.Remove(subscription);
  if (changed_.Count() == 0) StopFollowing();
}

void LocalizedString::OnLocaleChanged(const Locale& locale) {
  if (!IsEmpty()) changed_.Invoke(GetLocalizedString(locale));
}

}  // namespace Engine
